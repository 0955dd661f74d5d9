// The game's set-up order and its teardown, as OpenGL sees them.

#include "support/ConsoleCapture.h"
#include "support/GameHarness.h"
#include "support/ProcessExit.h"
#include "support/RecordingGL.h"
#include "support/TestPrinting.h"

#include "assets/ModelRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

const char* const smallMaze =
    "5 3\n"
    "WWWWW\n"
    "WSaGW\n"
    "WWWWW\n";

// The vertex count of the five shipped models, loaded apart from the game.
int ShippedVertexCount()
{
    ConsoleCapture quiet;
    ModelRegistry registry;
    registry.LoadModels();
    return registry.TotalVertexCount();
}

TEST(GameSetUp, TexturesThenVertexArrayAndBufferThenShaderThenUnbind)
{
    GameHarness game(smallMaze);
    EXPECT_TRUE(RecordingGL::CalledInOrder({"glGenTextures", "glGenTextures", "glGenVertexArrays",
                                            "glBindVertexArray", "glGenBuffers", "glBindBuffer", "glBufferData",
                                            "glCreateShader", "glLinkProgram", "glVertexAttribPointer",
                                            "glGetUniformLocation", "glBindVertexArray"}));
    const std::vector<GLCall> binds = RecordingGL::CallsNamed("glBindVertexArray");
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds.back().args[0], 0);
    const std::vector<GLCall> upload = RecordingGL::CallsNamed("glBufferData");
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload[0].args[1], static_cast<long long>(ShippedVertexCount()) * 32);
    EXPECT_EQ(RecordingGL::Names().back(), "glBindVertexArray");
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
