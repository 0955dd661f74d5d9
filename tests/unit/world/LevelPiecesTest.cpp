/*
 * Checks what single level pieces do on their own: which ones block the player, how an opening
 * door shrinks and leaves, and how a lying key spins and bobs. Pieces are made by hand rather than
 * by the level loader; those that move are stepped with UpdateAndDraw, then their transforms and
 * the number of recorded glDrawArrays calls are compared. The door's expected matrix is built up
 * step by step beside the door, so its test fixes the order of the operations as well as their
 * size. The clock is scripted, so the bob depends on ticks the test sets.
 */
#include "WorldTestModels.h"

#include "scene/Transformable.h"
#include "render/Renderer.h"
#include "support/RecordingGL.h"
#include "core/ScriptedPlatform.h"
#include "frame/FramePass.h"
#include "world/BoundingBox.h"
#include "world/Door.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr float quarterTurn = 1.5707964f;

// Level pieces drawn through the recording GL with a scripted clock, all made of one unit cube.
class Pieces : public testing::Test {
protected:
    void SetUp() override { RecordingGL::Install(); }

    // A key lying on the floor at (x, y) the way the level builder lays it.
    std::unique_ptr<Key> LyingKey(char letter, float x, float y, Map* map)
    {
        auto key = std::make_unique<Key>(&cube, map);
        key->letter = letter;
        // The key reads its clock through this pointer, so it must not outlive the fixture.
        key->platform = &platform;
        key->transform->SetPosition(glm::vec3(x, y, 0.15f));
        key->transform->Rotate(quarterTurn, glm::vec3(1.0f, 0.0f, 0.0f));
        return key;
    }

    // A closed door standing at (x, y).
    std::unique_ptr<Door> StandingDoor(char letter, float x, float y)
    {
        auto door = std::make_unique<Door>(&cube, nullptr);
        door->letter = letter;
        door->transform->Translate(glm::vec3(x, y, 0.5f));
        return door;
    }

    static void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, float tolerance)
    {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(actual[column][row], expected[column][row], tolerance) << column << "," << row;
            }
        }
    }

    // The pieces keep a bare pointer to this model, so it must outlive them; a test's local pieces
    // die before the fixture's members.
    Model cube = WorldTestModels::Cube();
    ScriptedPlatform platform;
    Renderer renderer;  // draws each piece after its update, as the frame pass does
};

struct SolidCase {
    std::string name;
    // A factory, because the parameters are created before there is a fixture and so before its
    // cube exists.
    std::function<std::unique_ptr<GameObject>(Model*)> make;
    bool solid;
};

class Solidity : public Pieces, public testing::WithParamInterface<SolidCase> {};

TEST_P(Solidity, OnlyWallBlocksAndDoorsStopThePlayer)
{
    EXPECT_EQ(GetParam().make(&cube)->IsSolid(), GetParam().solid);
}

// A wall with the given flag.
std::unique_ptr<GameObject> WallOf(Model* model, bool solid)
{
    auto wall = std::make_unique<Wall>(model, nullptr);
    wall->solid = solid;
    return wall;
}

// A door in the given state.
std::unique_ptr<GameObject> DoorOf(Model* model, bool opening, float openProgress)
{
    auto door = std::make_unique<Door>(model, nullptr);
    door->opening = opening;
    door->openProgress = openProgress;
    return door;
}

// A door is solid in each state, even when gone: it clears the way by moving off, not by losing
// its solidity.
INSTANTIATE_TEST_SUITE_P(
    IsSolid, Solidity,
    testing::Values(SolidCase{"WallBlock", [](Model* m) { return WallOf(m, true); }, true},
                    SolidCase{"FloorOrCeilingTile", [](Model* m) { return WallOf(m, false); }, false},
                    SolidCase{"ClosedDoor", [](Model* m) { return DoorOf(m, false, 1.0f); }, true},
                    SolidCase{"OpeningDoor", [](Model* m) { return DoorOf(m, true, 0.3f); }, true},
                    SolidCase{"GoneDoor", [](Model* m) { return DoorOf(m, false, 0.001f); }, true},
                    SolidCase{"Key", [](Model* m) { return std::make_unique<Key>(m, nullptr); }, false},
                    SolidCase{"Spawn", [](Model* m) { return std::make_unique<Spawn>(m, nullptr); }, false},
                    SolidCase{"Goal", [](Model* m) { return std::make_unique<Goal>(m, nullptr); }, false}),
    [](const testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

TEST_F(Pieces, ClosedDoorIsDrawnUnchangedEveryUpdate)
{
    auto door = StandingDoor('B', 3.5f, 2.5f);
    const glm::mat4 placed = door->transform->worldTransform;
    for (int update = 0; update < 5; ++update) {
        UpdateAndDraw(*door, renderer);
    }
    EXPECT_EQ(door->transform->worldTransform, placed);
    EXPECT_FLOAT_EQ(door->openProgress, 1.0f);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 5u);
}

// Pins the door's opening: 0.9 of its size and 0.1 radian a step, then 1000 units away a step.
TEST_F(Pieces, OpeningDoorShrinksAndTurnsFor51UpdatesThenKeepsMovingAway)
{
    auto door = StandingDoor('A', 3.5f, 2.5f);
    door->opening = true;
    const glm::mat4 shrinkAndTurn =
        glm::scale(glm::mat4(1.0f), glm::vec3(0.9f)) * glm::rotate(glm::mat4(1.0f), 0.1f, glm::vec3(0, 1, 1));
    glm::mat4 expected = door->transform->localTransform;
    for (int update = 1; update <= 50; ++update) {
        UpdateAndDraw(*door, renderer);
        // Multiplying on the right applies the step in the door's own space, so it shrinks and
        // turns about its centre and its position stays put.
        expected = expected * shrinkAndTurn;
        ASSERT_TRUE(door->opening) << "update " << update;
        // 0.9 to the power 50 is about 0.00515, still above the 0.005 limit; update 51 gives about
        // 0.00464 and ends the opening.
        ASSERT_GE(door->openProgress, 0.005f) << "update " << update;
    }
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-5f);
    EXPECT_EQ(door->transform->WorldPosition(), glm::vec3(3.5f, 2.5f, 0.5f));
    // The box shrinks with the door: its diagonal is the cube's times the remaining size.
    const float diagonal = glm::length(door->boundingBox->maxCorner->WorldPosition() -
                                       door->boundingBox->minCorner->WorldPosition());
    EXPECT_NEAR(diagonal, std::sqrt(3.0f) * door->openProgress, 1e-5f);

    UpdateAndDraw(*door, renderer);
    EXPECT_LT(door->openProgress, 0.005f);
    EXPECT_FALSE(door->opening);
    const glm::mat4 away = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -1000.0f));
    // Update 51 does both: it shrinks one last time, then takes the first step away. The step is
    // in the door's own scaled space, so 1000 units become about 1000 * 0.00464 = 4.64 in the
    // world.
    expected = expected * shrinkAndTurn * away;
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-4f);
    const float firstStep = glm::length(door->transform->WorldPosition() - glm::vec3(3.5f, 2.5f, 0.5f));
    EXPECT_NEAR(firstStep, 1000.0f * door->openProgress, 1e-3f);

    UpdateAndDraw(*door, renderer);
    expected = expected * away;
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-4f);
    // The door no longer shrinks, so the second step is as long as the first and the distance
    // doubles, to about 9.28.
    EXPECT_NEAR(glm::length(door->transform->WorldPosition() - glm::vec3(3.5f, 2.5f, 0.5f)), 2.0f * firstStep, 1e-3f);
    EXPECT_TRUE(door->IsSolid());
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 52u);
}

// The bob of one update at a tick count, as the game's single- and double-precision steps give it.
struct BobCase {
    // The expected values fit 0.001 * cos(ticks / 700). At 1100 the angle is 1.5714, just past a
    // quarter turn, hence about -6.3e-7. 3000000000 wraps to -1294967296, whose angle, 1849953.28
    // in size, rounds to 1849953.25 as a float, and that rounding shows in the result.
    uint32_t ticks;
    float bob;
};

class KeyAnimation : public Pieces, public testing::WithParamInterface<BobCase> {};

// Pins the lying key's bob to the game's own float arithmetic at each clock value.
TEST_P(KeyAnimation, LyingKeySpinsAboutTheVerticalAndBobsWithTheClock)
{
    auto key = LyingKey('c', 2.5f, 1.5f, nullptr);
    platform.ticks = GetParam().ticks;
    UpdateAndDraw(*key, renderer);

    const glm::mat4& world = key->transform->worldTransform;
    // The key's x axis lies level, so its angle in the xy plane is the spin of one update, 0.005
    // radian.
    EXPECT_NEAR(std::atan2(world[0][1], world[0][0]), 0.005f, 1e-6f);
    EXPECT_NEAR(world[0][2], 0.0f, 1e-6f);
    EXPECT_NEAR(world[1][2], 1.0f, 1e-6f);
    EXPECT_NEAR(world[3][0], 2.5f, 1e-6f);
    EXPECT_NEAR(world[3][1], 1.5f, 1e-6f);
    // The bob is at most 0.001, so the tolerance has to be tiny: floats near 0.15 are about 1.5e-8
    // apart, which allows some three steps.
    EXPECT_NEAR(world[3][2], 0.15f + GetParam().bob, 5e-8f);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
}

// The tick count is read as a signed 32-bit number: past 2^31 it counts as negative.
INSTANTIATE_TEST_SUITE_P(Bob, KeyAnimation,
                         testing::Values(BobCase{0, 0.001f}, BobCase{1100, -6.322105e-07f}, BobCase{2199, -0.001f},
                                         BobCase{3000000000u, 0.00028365536f},
                                         BobCase{4294967295u, 0.00099999900f}));

// Pins the lying key's spin per update, whatever the clock says.
TEST_F(Pieces, LyingKeyTurnsAFixedAmountEveryUpdate)
{
    auto key = LyingKey('a', 0.5f, 0.5f, nullptr);
    for (int update = 0; update < 100; ++update) {
        UpdateAndDraw(*key, renderer);
    }
    const glm::mat4& world = key->transform->worldTransform;
    // 100 updates of 0.005 radian make 0.5, well below the half turn where atan2 would wrap.
    EXPECT_NEAR(std::atan2(world[0][1], world[0][0]), 0.5f, 1e-4f);
}

TEST_F(Pieces, LyingKeyTouchingItsOwnDoorLeavesItClosed)
{
    // Declared first so that it is destroyed last, after the key that points to it.
    Map level;
    auto door = StandingDoor('A', 1.5f, 1.5f);
    level.AddObject(door.get());
    auto key = LyingKey('a', 1.5f, 1.5f, &level);
    // Without this overlap the closed door below would prove nothing.
    ASSERT_TRUE(key->Intersects(*door));
    for (int i = 0; i < 5; ++i) {
        UpdateAndDraw(*key, renderer);
        ASSERT_TRUE(key->Intersects(*door));
    }
    EXPECT_FALSE(door->opening);
    EXPECT_EQ(key->holder, nullptr);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 5u);
}

TEST_F(Pieces, KeyOrGoalWithoutAMapOnlyAnimatesAndDraws)
{
    // A null map must not stop the update: each piece is still drawn once, 2 calls in all.
    auto key = LyingKey('a', 1.5f, 1.5f, nullptr);
    UpdateAndDraw(*key, renderer);
    Goal goal(&cube, nullptr);
    UpdateAndDraw(goal, renderer);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 2u);
}

} // namespace
