// The game's set-up order and its teardown, as OpenGL sees them.

#include "support/ConsoleCapture.h"
#include "support/GameHarness.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
#include "support/TestPrinting.h"

#include "ShippedData.h"
#include "assets/DataFiles.h"
#include "assets/ModelRegistry.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// The first row gives the width and height, and the rows that follow must match it. It has both a
// spawn S and a goal G, without which the set-up stops.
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
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(registry.LoadModels(), std::nullopt);
    return registry.TotalVertexCount();
}

TEST(GameSetUp, TexturesThenVertexArrayAndBufferThenShaderThenUnbind)
{
    // The harness runs the set-up while it is constructed, so the GL calls are already recorded
    // when the next statement reads them.
    GameHarness game(smallMaze);
    EXPECT_TRUE(RecordingGL::CalledInOrder({"glGenTextures", "glGenTextures", "glGenVertexArrays",
                                            "glBindVertexArray", "glGenBuffers", "glBindBuffer", "glBufferData",
                                            "glCreateShader", "glLinkProgram", "glVertexAttribPointer",
                                            "glGetUniformLocation", "glBindVertexArray"}));
    const std::vector<GLCall> binds = RecordingGL::CallsNamed("glBindVertexArray");
    // One bind opens the new vertex array and the other, with 0, releases it at the end.
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds.back().args[0], 0);
    const std::vector<GLCall> upload = RecordingGL::CallsNamed("glBufferData");
    ASSERT_EQ(upload.size(), 1u);
    // Argument 1 of glBufferData is the size in bytes, here 32 for each vertex. The count is
    // widened before multiplying, so the product is formed in the wider type.
    EXPECT_EQ(upload[0].args[1], static_cast<long long>(ShippedVertexCount()) * 32);
    EXPECT_EQ(RecordingGL::Names().back(), "glBindVertexArray");
}

// A map the set-up cannot start: the set-up stops with the message naming what is missing, before any
// image is read.
struct RefusedMapCase {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* map;
    const char* message;
};

class RefusedMap : public testing::TestWithParam<RefusedMapCase> {};

TEST_P(RefusedMap, StopsTheSetUpWithTheMessage)
{
    // A failed set-up does not stop the harness from being built. The message is kept in
    // setUpFailure for the checks.
    GameHarness game(GetParam().map);
    EXPECT_TRUE(FailsWith(game.setUpFailure, GetParam().message));
    EXPECT_TRUE(RecordingGL::CallsNamed("glGetIntegerv").empty());
    EXPECT_TRUE(RecordingGL::CallsNamed("glGenTextures").empty());
}

// With both points missing, the spawn message shows that the spawn is looked up before the goal.
// The broken map announces 3 rows but has 2, and the message names the 2 found.
INSTANTIATE_TEST_SUITE_P(
    GameSetUp, RefusedMap,
    testing::Values(RefusedMapCase{"MapWithoutSpawn", "3 3\nWWW\nW0G\nWWW\n",
                                   "Can't get spawn position when we don't have a spawn...\n"},
                    RefusedMapCase{"MapWithoutGoal", "3 3\nWWW\nWS0\nWWW\n",
                                   "Can't get goal position when we don't have a goal...\n"},
                    RefusedMapCase{"MapWithNeither", "3 3\nWWW\nW00\nWWW\n",
                                   "Can't get spawn position when we don't have a spawn...\n"},
                    RefusedMapCase{"BrokenMap", "3 3\nWWW\nWSG\n", "Map had incorrect height of 2\n"}),
    [](const testing::TestParamInfo<RefusedMapCase>& info) { return std::string(info.param.name); });

// Several broken files at once: the set-up reports the one it meets first, in its fixed order (the
// models, the map, the player's spawn point and goal, the images, the shaders).
struct SetUpOrderCase {
    const char* name;
    const char* map;
    // Relative paths as listed in dataFiles, removed after the full set has been copied.
    std::vector<std::string> removed;  // data files taken out of the working folder
    const char* message;  // nullptr: the set-up succeeds
};

class SetUpOrder : public testing::TestWithParam<SetUpOrderCase> {};

TEST_P(SetUpOrder, ReportsTheFirstFailureMet)
{
    ScratchFolder data;
    for (const char* file : dataFiles) {
        // Some files lie in subfolders, such as models/knot.txt, and copy_file does not create
        // missing folders.
        std::filesystem::create_directories((data.Root() / file).parent_path());
        std::filesystem::copy_file(ShippedData::DataPath(file), data.Root() / file);
    }
    for (const std::string& file : GetParam().removed) {
        std::filesystem::remove(data.Root() / file);
    }
    // Must come before the harness is built, because the set-up opens its data by relative name.
    data.Enter();
    GameHarness game(GetParam().map);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(game.setUpFailure, std::nullopt);
    } else {
        EXPECT_TRUE(FailsWith(game.setUpFailure, GetParam().message));
    }
}

// Announces 3 rows and has one, which gives the "height of 1" in the expected message.
const char* const brokenMap = "5 3\nWWWWW\n";
const char* const noSpawn = "5 3\nWWWWW\nW0aGW\nWWWWW\n";

// The first four rows break more than one stage at once, so the message shows which stage runs
// first. The last row removes nothing and proves that the copied folder is enough for a full
// set-up.
INSTANTIATE_TEST_SUITE_P(
    GameSetUp, SetUpOrder,
    testing::Values(
        SetUpOrderCase{"ModelsBeforeTheMap", brokenMap, {"models/knot.txt", "stone_wall.bmp"},
                       "Failed to open file \"models/knot.txt\". Exiting...\n"},
        SetUpOrderCase{"MapBeforeImagesAndShaders", brokenMap, {"stone_wall.bmp", "textured-Vertex.glsl"},
                       "Map had incorrect height of 1\n"},
        SetUpOrderCase{"SpawnBeforeImages", noSpawn, {"stone_wall.bmp"},
                       "Can't get spawn position when we don't have a spawn...\n"},
        SetUpOrderCase{"ImagesBeforeShaders", smallMaze, {"stone_floor.bmp", "textured-Fragment.glsl"},
                       "Error: \"Couldn't open stone_floor.bmp\"\n"},
        SetUpOrderCase{"ShadersLast", smallMaze, {"textured-Fragment.glsl"},
                       "Failed to read from fragment shader file textured-Fragment.glsl\n"},
        SetUpOrderCase{"NothingBroken", smallMaze, {}, nullptr}),
    [](const testing::TestParamInfo<SetUpOrderCase>& info) { return std::string(info.param.name); });

TEST(GameTeardown, DeletesProgramBufferThenVertexArray)
{
    GameHarness game(smallMaze);
    // Drops the calls recorded during set-up, so index 0 below is the first call of the teardown.
    RecordingGL::Clear();
    game.game.ReleaseGL();
    EXPECT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glDeleteProgram", "glDeleteBuffers", "glDeleteVertexArrays"}));
    EXPECT_EQ(RecordingGL::Calls()[0].args[0], game.game.GetRenderer().State().shaderProgram);
    // Argument 0 of glDeleteBuffers is the count, so the buffer is found at index 1. Both checks
    // read the renderer's state after the release, so the handles must still be stored there.
    EXPECT_EQ(RecordingGL::Calls()[1].args[1], game.game.GetRenderer().State().vertexBuffer);
}

} // namespace
