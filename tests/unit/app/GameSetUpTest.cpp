// The game's set-up order, its frame pass and its teardown, as OpenGL sees them.

#include "support/GameHarness.h"
#include "support/ProcessExit.h"
#include "support/RecordingGL.h"
#include "support/TestPrinting.h"

#include "world/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TestPrinting::PrintTo;

const char* const smallMaze =
    "5 3\n"
    "WWWWW\n"
    "WSaGW\n"
    "WWWWW\n";

// Whether `expected` appears in `names` in this order, other calls allowed in between.
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected)
{
    auto at = names.begin();
    for (const std::string& name : expected) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

TEST(GameSetUp, TexturesThenVertexArrayAndBufferThenShaderThenUnbind)
{
    GameHarness game(smallMaze);
    const std::vector<std::string> names = RecordingGL::Names();
    EXPECT_TRUE(InOrder(names, {"glGenTextures", "glGenTextures", "glGenVertexArrays", "glBindVertexArray",
                                "glGenBuffers", "glBindBuffer", "glBufferData", "glCreateShader", "glLinkProgram",
                                "glVertexAttribPointer", "glGetUniformLocation", "glBindVertexArray"}));
    const std::vector<GLCall> binds = RecordingGL::CallsNamed("glBindVertexArray");
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds.back().args[0], 0);
    const std::vector<GLCall> upload = RecordingGL::CallsNamed("glBufferData");
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload[0].args[1], static_cast<long long>(game.game.GetRegistry().TotalVertexCount()) * 32);
    EXPECT_EQ(names.back(), "glBindVertexArray");
}

// A map the set-up cannot start: the game stops with the message naming what is missing.
struct RefusedMapCase {
    const char* name;
    const char* map;
    const char* message;
    bool beforeImages;  // stops before any image is loaded
};

class RefusedMap : public testing::TestWithParam<RefusedMapCase> {};

TEST_P(RefusedMap, StopsTheGameWithTheMessage)
{
    const char* map = GetParam().map;
    const ProcessExit exit = ExpectProcessExit([map] { GameHarness game(map); });
    EXPECT_EQ(exit.status, 1);
    EXPECT_STREQ(exit.what(), GetParam().message);
    if (GetParam().beforeImages) {
        EXPECT_TRUE(RecordingGL::CallsNamed("glGenTextures").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameSetUp, RefusedMap,
    testing::Values(RefusedMapCase{"MapWithoutSpawn", "3 3\nWWW\nW0G\nWWW\n",
                                   "Can't get spawn position when we don't have a spawn...\n", true},
                    RefusedMapCase{"MapWithoutGoal", "3 3\nWWW\nWS0\nWWW\n",
                                   "Can't get goal position when we don't have a goal...\n", false}),
    [](const testing::TestParamInfo<RefusedMapCase>& info) { return std::string(info.param.name); });

TEST(FramePass, BindsOnceThenUpdatesEveryObjectInOrder)
{
    GameHarness game(smallMaze);
    game.game.SetDrawMode(DrawMode::All);
    RecordingGL::Clear();
    game.Frame();
    const std::vector<GLCall>& calls = RecordingGL::Calls();
    const std::vector<std::string> names = RecordingGL::Names();
    ASSERT_GE(calls.size(), 12u);
    EXPECT_EQ(names[0], "glUseProgram");
    EXPECT_EQ(calls[0].args[0], game.game.GetRenderer().State().shaderProgram);
    EXPECT_TRUE(InOrder(names, {"glUseProgram", "glUniformMatrix4fv", "glUniformMatrix4fv", "glActiveTexture",
                                "glBindTexture", "glGetUniformLocation", "glUniform1i", "glActiveTexture",
                                "glBindTexture", "glGetUniformLocation", "glUniform1i", "glBindVertexArray",
                                "glDrawArrays"}));
    const std::vector<GLCall> matrices = RecordingGL::CallsNamed("glUniformMatrix4fv");
    EXPECT_EQ(matrices[0].args[0], game.game.GetRenderer().State().viewLocation);
    EXPECT_EQ(matrices[1].args[0], game.game.GetRenderer().State().projLocation);
    const std::vector<GLCall> samplers = RecordingGL::CallsNamed("glGetUniformLocation");
    ASSERT_EQ(samplers.size(), 2u);
    EXPECT_EQ(samplers[0].text, "tex0");
    EXPECT_EQ(samplers[1].text, "tex1");
    const std::vector<GLCall> textures = RecordingGL::CallsNamed("glBindTexture");
    EXPECT_EQ(textures[0].args[1], game.game.GetRenderer().State().wallTexture);
    EXPECT_EQ(textures[1].args[1], game.game.GetRenderer().State().floorTexture);
    // Drawing everything, every level object draws once; the player, last in the list, draws nothing.
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), game.map().objects.size() - 1);
}

TEST(FramePass, ProjectionFollowsTheWindowSize)
{
    GameHarness game(smallMaze);
    RecordingGL::Clear();
    game.Frame();
    const std::vector<GLCall> matrices = RecordingGL::CallsNamed("glUniformMatrix4fv");
    const float h = static_cast<float>(std::tan(0.785f));
    EXPECT_FLOAT_EQ(matrices[1].floats[0], 1.0f / (1536.0f / 864.0f * h));
    EXPECT_EQ(matrices[1].args[1], 1);
    EXPECT_EQ(matrices[1].args[2], GL_FALSE);
}

TEST(GameTeardown, DeletesProgramBufferThenVertexArray)
{
    GameHarness game(smallMaze);
    RecordingGL::Clear();
    game.game.ReleaseGL();
    EXPECT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glDeleteProgram", "glDeleteBuffers", "glDeleteVertexArrays"}));
    EXPECT_EQ(RecordingGL::Calls()[0].args[0], game.game.GetRenderer().State().shaderProgram);
    EXPECT_EQ(RecordingGL::Calls()[1].args[1], game.game.GetRenderer().State().vertexBuffer);
}

} // namespace
