// The game's set-up order, its frame pass and its teardown, as OpenGL sees them.

#include "support/GameHarness.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
#include "support/TestPrinting.h"

#include "ShippedData.h"
#include "support/ScratchFolder.h"
#include "world/GameObject.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// Builds the game from small text maps and judges it by the OpenGL calls recorded along the way.
// Constructing the harness runs the whole set-up, so set-up tests read the log straight
// afterwards, while frame and teardown tests clear it first to count only their own calls. Two
// parameterised suites break the map or remove data files and compare the failure kept in
// setUpFailure with an expected message. The log is reached through RecordingGL rather than the
// harness, so the order of construct, clear, act and read matters.
const char* const smallMaze =
    "5 3\n"
    "WWWWW\n"
    "WSaGW\n"
    "WWWWW\n";

// Whether `expected` appears in `names` in this order, other calls allowed in between.
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected)
{
    // Each search resumes where the previous match ended, so one pass over the calls is enough. An
    // empty `expected` gives true.
    auto at = names.begin();
    for (const std::string& name : expected) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        // Stepping past the match makes a repeated name need a call of its own: two
        // "glGenTextures" in a row are not satisfied by a single one.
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
    // Exactly two binds are allowed, the vertex array and then 0, so the last one must be the
    // unbind. The assertion also keeps back() off an empty list.
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds.back().args[0], 0);
    const std::vector<GLCall> upload = RecordingGL::CallsNamed("glBufferData");
    ASSERT_EQ(upload.size(), 1u);
    // The second argument of glBufferData is the size in bytes. At 32 bytes a vertex, the eight
    // floats a model file gives each one, 36 vertices would take 1152.
    EXPECT_EQ(upload[0].args[1], static_cast<long long>(game.game.GetRegistry().TotalVertexCount()) * 32);
    // InOrder tolerates further calls after its last match, so this separately pins the unbind as
    // the end of the set-up.
    EXPECT_EQ(names.back(), "glBindVertexArray");
}

// A map the set-up cannot start: the set-up stops with the message naming what is missing, before any
// image is read.
struct RefusedMapCase {
    // Becomes the test's name suffix, so it must be unique within the suite and made of letters,
    // digits or underscores.
    const char* name;
    const char* map;
    const char* message;
};

class RefusedMap : public testing::TestWithParam<RefusedMapCase> {};

TEST_P(RefusedMap, StopsTheSetUpWithTheMessage)
{
    GameHarness game(GetParam().map);
    EXPECT_TRUE(FailsWith(game.setUpFailure, GetParam().message));
    EXPECT_TRUE(RecordingGL::CallsNamed("glGetIntegerv").empty());
    EXPECT_TRUE(RecordingGL::CallsNamed("glGenTextures").empty());
}

// With both marks absent the spawn message wins, because the spawn is looked up before the goal.
// BrokenMap has both marks, but its header promises 3 rows and only 2 follow.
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
    std::vector<std::string> removed;  // data files taken out of the working folder
    const char* message;  // nullptr: the set-up succeeds
};

class SetUpOrder : public testing::TestWithParam<SetUpOrderCase> {};

TEST_P(SetUpOrder, ReportsTheFirstFailureMet)
{
    // Declared before the game, so it is destroyed after it.
    ScratchFolder data;
    for (const char* file : {"models", "stone_wall.bmp", "stone_floor.bmp", "textured-Vertex.glsl",
                             "textured-Fragment.glsl"}) {
        // The recursive option matters for the models folder; for a single file it changes
        // nothing.
        std::filesystem::copy(ShippedData::DataPath(file), data.Root() / file,
                              std::filesystem::copy_options::recursive);
    }
    for (const std::string& file : GetParam().removed) {
        // Removing a path that does not exist is no error, so the names must match the copied
        // files exactly.
        std::filesystem::remove(data.Root() / file);
    }
    // Must come before the harness is built, since the set-up opens its files relative to the
    // working folder.
    data.Enter();
    GameHarness game(GetParam().map);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(game.setUpFailure, std::nullopt);
    } else {
        EXPECT_TRUE(FailsWith(game.setUpFailure, GetParam().message));
    }
}

// The header promises 3 rows but one follows, hence "incorrect height of 1".
const char* const brokenMap = "5 3\nWWWWW\n";
const char* const noSpawn = "5 3\nWWWWW\nW0aGW\nWWWWW\n";

// Where a case holds several faults, they belong to different stages and the earlier one must be
// reported. NothingBroken shows that the copied folder is complete, so the other failures come
// from what was broken on purpose.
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

TEST(FramePass, BindsOnceThenUpdatesEveryObjectInOrder)
{
    GameHarness game(smallMaze);
    game.game.SetDrawMode(DrawMode::All);
    // Drops the set-up's calls; otherwise names[0] would not be the frame's first call.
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
    // Two lookups for the whole frame also show that the samplers are set once, not again for each
    // object.
    ASSERT_EQ(samplers.size(), 2u);
    EXPECT_EQ(samplers[0].text, "tex0");
    EXPECT_EQ(samplers[1].text, "tex1");
    const std::vector<GLCall> textures = RecordingGL::CallsNamed("glBindTexture");
    EXPECT_EQ(textures[0].args[1], game.game.GetRenderer().State().wallTexture);
    EXPECT_EQ(textures[1].args[1], game.game.GetRenderer().State().floorTexture);
    // Drawing everything, every level object draws once; the player, last in the list, draws nothing.
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), game.map().objects.size() - 1);
}

// An object without a model stops the frame at its turn: nothing of it or after it is drawn, and the frame
// hands the failure back.
TEST(FramePass, AnObjectWithoutAModelStopsTheFrameAtItsTurn)
{
    GameHarness game(smallMaze);
    game.game.SetDrawMode(DrawMode::All);
    GameObject unmade;
    std::vector<GameObject*>& objects = game.map().objects;
    // At index 1 exactly one object precedes the unmade one, which is why a single draw is
    // expected below.
    objects.insert(objects.begin() + 1, &unmade);
    RecordingGL::Clear();
    const FrameOutcome outcome = game.Frame();
    EXPECT_EQ(outcome, FrameOutcome::Failed);
    EXPECT_TRUE(FailsWith(outcome.failure, "GameObject must be given a valid model before calling Update()\n"));
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
    // `unmade` is destroyed before `game`, so leaving it in the list would give the harness a
    // dangling pointer during its own destruction.
    objects.erase(objects.begin() + 1);
}

TEST(FramePass, ProjectionFollowsTheWindowSize)
{
    GameHarness game(smallMaze);
    RecordingGL::Clear();
    game.Frame();
    const std::vector<GLCall> matrices = RecordingGL::CallsNamed("glUniformMatrix4fv");
    // Tangent of half the vertical field of view. The first matrix element is 1 / (aspect * h):
    // 1536 / 864 is about 1.778 and h about 0.9992, giving roughly 0.563.
    const float h = static_cast<float>(std::tan(0.785f));
    EXPECT_FLOAT_EQ(matrices[1].floats[0], 1.0f / (1536.0f / 864.0f * h));
    // One matrix, not transposed: the floats are sent in the column-major order OpenGL expects.
    EXPECT_EQ(matrices[1].args[1], 1);
    EXPECT_EQ(matrices[1].args[2], GL_FALSE);
}

TEST(GameTeardown, DeletesProgramBufferThenVertexArray)
{
    GameHarness game(smallMaze);
    RecordingGL::Clear();
    game.game.ReleaseGL();
    // Compares the entire log, so an extra call fails as surely as a wrong order.
    EXPECT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glDeleteProgram", "glDeleteBuffers", "glDeleteVertexArrays"}));
    // The state is read after the release, so this relies on ReleaseGL leaving the old ids in
    // place.
    EXPECT_EQ(RecordingGL::Calls()[0].args[0], game.game.GetRenderer().State().shaderProgram);
    // glDeleteBuffers takes a count first, so the buffer's id is in the second recorded argument.
    EXPECT_EQ(RecordingGL::Calls()[1].args[1], game.game.GetRenderer().State().vertexBuffer);
}

} // namespace
