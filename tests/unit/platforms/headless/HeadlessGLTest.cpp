/*
 * Checks a recording replacement for OpenGL: after an install, `glClearColor` and `glClear` are
 * kept in call order with their arguments, other calls such as `glFlush` fail the running test by
 * name and are not recorded, and loading reports false when the lookup finds nothing.
 */
#include "support/RecordingGL.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(RecordingGL, LoadsGladAndRecordsCallsInOrder)
{
    RecordingGL::Install();
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ASSERT_EQ(RecordingGL::Names(), (std::vector<std::string>{"glClearColor", "glClear"}));
    EXPECT_EQ(RecordingGL::Calls()[0].floats, (std::vector<float>{0.2f, 0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(RecordingGL::Calls()[1].args[0], GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GLADapiproc NoContext(const char*)
{
    return nullptr;
}

TEST(RecordingGL, UnexpectedCallFailsTheTestNamingTheFunction)
{
    RecordingGL::Install();
    EXPECT_NONFATAL_FAILURE(glFlush(), "unexpected OpenGL call: glFlush");
    EXPECT_NONFATAL_FAILURE(glDepthFunc(GL_LESS), "unexpected OpenGL call: glDepthFunc");
    EXPECT_TRUE(RecordingGL::Calls().empty());
}

TEST(RecordingGL, LoaderAnswersFalseWithoutAVersion)
{
    EXPECT_FALSE(LoadGL(&NoContext));
    // OpenGL's function pointers are global, so this test ends with them filled again rather than
    // as the failed load left them.
    RecordingGL::Install();
    EXPECT_TRUE(glGetString != nullptr);
}

} // namespace
