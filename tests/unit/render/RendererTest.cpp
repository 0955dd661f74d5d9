// The renderer's per-frame matrix uploads as OpenGL receives them: each to its own uniform, once, not
// transposed, column 0 first.

#include "render/Renderer.h"

#include "scene/Camera.h"
#include "support/RecordingGL.h"
#include "support/TestPrinting.h"

#include <glm/gtc/type_ptr.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// The 16 floats of a matrix, column 0 first, as the shader receives them.
std::vector<float> Floats(const glm::mat4& matrix)
{
    const float* first = glm::value_ptr(matrix);
    return std::vector<float>(first, first + 16);
}

// A renderer whose view and projection uniforms sit at 41 and 42, over the recording GL.
class RendererUploads : public testing::Test {
protected:
    void SetUp() override { RecordingGL::Install(); }

    // The one matrix upload made, checked for its location, a count of 1 and no transposition.
    std::vector<float> UploadedTo(long long location)
    {
        const std::vector<GLCall> uploads = RecordingGL::CallsNamed("glUniformMatrix4fv");
        EXPECT_EQ(uploads.size(), 1u);
        if (uploads.empty()) {
            return {};
        }
        EXPECT_EQ(uploads[0].args, (std::vector<long long>{location, 1, GL_FALSE}));
        return uploads[0].floats;
    }

    Renderer renderer{RenderState{.viewLocation = 41, .projLocation = 42}};
};

TEST_F(RendererUploads, ViewGoesUpAsGiven)
{
    // Off the origin and turned, so a transposed or reordered copy would differ.
    const glm::mat4 view = LookAt({2, -1, 0.25f}, {5, 3, 0.5f}, {0, 0, 1});
    renderer.UploadView(view);
    EXPECT_EQ(UploadedTo(41), Floats(view));
}

struct ProjectionCase {
    const char* name;
    int width, height;  // 0: the window size is never set
    float aspect;
};

class RendererProjection : public RendererUploads, public testing::WithParamInterface<ProjectionCase> {};

TEST_P(RendererProjection, FollowsTheWindowSize)
{
    const ProjectionCase& c = GetParam();
    if (c.width > 0) {
        renderer.SetWindowSize(c.width, c.height);
    }
    renderer.UploadProjection();
    EXPECT_EQ(UploadedTo(42), Floats(Perspective(c.aspect)));
}

INSTANTIATE_TEST_SUITE_P(Windows, RendererProjection,
                         testing::Values(ProjectionCase{"DefaultWindow", 0, 0, 1.7777778f},
                                         ProjectionCase{"Wide", 1536, 864, 1.7777778f},
                                         ProjectionCase{"Tall", 600, 800, 0.75f}),
                         [](const testing::TestParamInfo<ProjectionCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
