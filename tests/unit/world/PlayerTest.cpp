// The player controller driven through the real game's set-up, with a scripted keyboard and clock.

#include "support/GameHarness.h"

#include "world/Map.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An open room: the spawn in the middle facing the goal three cells east (+x), so "right" is -y.
const char* const openRoom =
    "9 9\n"
    "WWWWWWWWW\n"
    "W0000000W\n"
    "W0000000W\n"
    "W0000000W\n"
    "W000S00GW\n"
    "W0000000W\n"
    "W0000000W\n"
    "W0000000W\n"
    "WWWWWWWWW\n";

// The spawn one cell west of a wall, facing the goal beyond it.
const char* const wallAhead =
    "6 3\n"
    "WWWWWW\n"
    "WSW0GW\n"
    "WWWWWW\n";

// The heading as an angle in radians: 0 along +x, positive towards +y. atan2 jumps at plus and
// minus pi, so plain subtraction of two results works here only because the tests start facing +x
// and turn by small amounts, 0.2 at most.
float Heading(GameHarness& game)
{
    const glm::vec3 h = game.Heading();
    return std::atan2(h.y, h.x);
}

// The expected values are for a single Update, not for a frame, which runs two.
struct SteerCase {
    const char* name;
    std::vector<GameKey> held;
    float forward;  // displacement along +x after one update
    float right;    // displacement along -y after one update
    float turn;     // heading change, counter-clockwise positive
};

class PlayerSteering : public testing::TestWithParam<SteerCase> {};

// Positions are compared with those read after set-up, so a case does not depend on where the
// spawn lies.
TEST_P(PlayerSteering, OneUpdateFromStanding)
{
    const SteerCase& c = GetParam();
    GameHarness game(openRoom);
    for (GameKey key : c.held) game.platform.Hold(key);
    const glm::vec3 before = game.Eye();
    const float headingBefore = Heading(game);
    game.player().Update();
    const glm::vec3 moved = game.Eye() - before;
    EXPECT_NEAR(moved.x, c.forward, 1e-6f);
    EXPECT_NEAR(-moved.y, c.right, 1e-6f);
    // Compared exactly: walking and turning on the ground must not shift the height at all.
    EXPECT_EQ(moved.z, 0.0f);
    EXPECT_NEAR(Heading(game) - headingBefore, c.turn, 1e-6f);
}

// Where opposite keys are held, forward, right and the right arrow win instead of cancelling out.
// W with D gives the full 0.025 on both axes, so the diagonal step is about 0.035 long and is not
// scaled back to 0.025.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerSteering,
    testing::Values(
        SteerCase{"Nothing", {}, 0.0f, 0.0f, 0.0f},
        SteerCase{"W", {GameKey::W}, 0.025f, 0.0f, 0.0f},
        SteerCase{"S", {GameKey::S}, -0.025f, 0.0f, 0.0f},
        SteerCase{"WAndSGoForward", {GameKey::W, GameKey::S}, 0.025f, 0.0f, 0.0f},
        SteerCase{"D", {GameKey::D}, 0.0f, 0.025f, 0.0f},
        SteerCase{"A", {GameKey::A}, 0.0f, -0.025f, 0.0f},
        SteerCase{"DAndAGoRight", {GameKey::D, GameKey::A}, 0.0f, 0.025f, 0.0f},
        SteerCase{"WAndDClampSeparately", {GameKey::W, GameKey::D}, 0.025f, 0.025f, 0.0f},
        SteerCase{"Right", {GameKey::Right}, 0.0f, 0.0f, -0.025f},
        SteerCase{"Left", {GameKey::Left}, 0.0f, 0.0f, 0.025f},
        SteerCase{"BothArrowsTurnRight", {GameKey::Left, GameKey::Right}, 0.0f, 0.0f, -0.025f}),
    [](const testing::TestParamInfo<SteerCase>& info) { return info.param.name; });

// Pins the game's move per update and the two updates a frame runs.
TEST(PlayerMovement, FrameMovesTwiceAndStandingPlayerStopsAtOnce)
{
    GameHarness game(openRoom);
    game.platform.Hold(GameKey::W);
    const float start = game.Eye().x;
    // Ten frames of two updates make 20 moves of 0.025, half a unit in all, which keeps the player
    // well short of the goal three units away.
    for (int i = 0; i < 10; ++i) game.Frame();
    EXPECT_NEAR(game.Eye().x - start, 20 * 0.025f, 1e-5f);
    game.platform.ReleaseAll();
    const glm::vec3 stopped = game.Eye();
    game.Frame();
    // Exact equality, because no glide may remain after the key is released.
    EXPECT_EQ(game.Eye(), stopped);
}

// Pins the arrow keys' turn per frame.
TEST(PlayerMovement, ArrowsTurnFivehundredthsOfARadianPerFrame)
{
    // The 0.05 expected below is two updates of 0.025, the turn that the steering cases give for
    // one.
    GameHarness game(openRoom);
    game.platform.Hold(GameKey::Left);
    const float before = Heading(game);
    game.Frame();
    EXPECT_NEAR(Heading(game) - before, 0.05f, 1e-6f);
}

// Pins the speed limits the game applies in the air.
TEST(PlayerMovement, SpeedsAreClampedInTheAir)
{
    GameHarness game(openRoom);
    game.platform.Hold(GameKey::W);
    game.platform.Hold(GameKey::D);
    // One update on the ground brings both speeds up before the jump; the 20 updates that follow
    // stay within the flight of about 53.
    game.player().Update();
    game.Act(Action::Jump);
    for (int i = 0; i < 20; ++i) game.player().Update();
    // Both limits come to about 0.03625 and are compared without tolerance, so even a reordering
    // of the float arithmetic behind them can fail the test.
    EXPECT_EQ(game.player().motion.forwardSpeed, 0.025f * 1.45f);
    EXPECT_EQ(game.player().motion.strafeSpeed, 0.036250003f);
}

// Pins the jump's rise, height and landing to the game's own steps.
TEST(PlayerJump, RisesTwentySixUpdatesPeaksNearHalfAUnitAndLandsExactly)
{
    GameHarness game(openRoom);
    game.Act(Action::Jump);
    float height = game.Eye().z;
    int rising = 0;
    float peak = height;
    int updates = 0;
    // The cap of 200 keeps a player who never lands from hanging the test; the check on `updates`
    // then fails instead.
    while (!game.player().motion.onGround && updates < 200) {
        game.player().Update();
        ++updates;
        // Counts an update only if the eye ends higher than after the one before, so the fall adds
        // nothing.
        if (game.Eye().z > height) ++rising;
        height = game.Eye().z;
        peak = std::max(peak, height);
    }
    EXPECT_EQ(rising, 26);
    // 0.5 is the standing eye height, so the eye itself peaks at about 1.0135.
    EXPECT_NEAR(peak - 0.5f, 0.5135f, 1e-4f);
    EXPECT_EQ(game.Eye().z, 0.5f);
    EXPECT_NEAR(updates, 53, 1);
    EXPECT_EQ(game.player().motion.verticalSpeed, 0.0f);
}

// The speed is read after an update in flight, so a second jump that took effect would show as a
// changed vertical speed.
TEST(PlayerJump, SpaceInTheAirDoesNothing)
{
    GameHarness game(openRoom);
    game.Act(Action::Jump);
    game.player().Update();
    const float speed = game.player().motion.verticalSpeed;
    game.Act(Action::Jump);
    EXPECT_EQ(game.player().motion.verticalSpeed, speed);
}

TEST(PlayerCrouch, RepeatedPressesLowerOnceAndReleaseLifts)
{
    GameHarness game(openRoom);
    // One crouch lowers the eye by 0.25. If each of the three presses counted, it would end at
    // -0.25 rather than 0.25.
    for (int i = 0; i < 3; ++i) game.Act(Action::Crouch);
    EXPECT_EQ(game.Eye().z, 0.25f);
    game.player().Update();
    EXPECT_TRUE(game.player().motion.onGround);
    EXPECT_EQ(game.Eye().z, 0.25f);
    game.platform.Hold(GameKey::W);
    const float start = game.Eye().x;
    game.player().Update();
    // Crouching scales the walking step: 0.025 * 0.35 is 0.00875 for one update.
    EXPECT_NEAR(game.Eye().x - start, 0.025f * 0.35f, 1e-6f);
    game.Act(Action::Stand);
    EXPECT_EQ(game.Eye().z, 0.5f);
}

// Standing up adds 0.25 whether or not a crouch came before, so the eye goes from 0.5 to 0.75 and
// the player has to drop back to the floor.
TEST(PlayerCrouch, ReleaseWithoutPressLiftsThenThePlayerFallsBack)
{
    GameHarness game(openRoom);
    game.Act(Action::Stand);
    EXPECT_EQ(game.Eye().z, 0.75f);
    game.player().Update();
    EXPECT_FALSE(game.player().motion.onGround);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().motion.onGround; }, 100));
    EXPECT_EQ(game.Eye().z, 0.5f);
}

TEST(PlayerCollision, WallStopsTheWholeMoveAndBlockedGivesGroundAcceleration)
{
    GameHarness game(wallAhead);
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().motion.blocked; }, 200));
    // The wall's cell begins at x = 2 and the player's box reaches 0.15 ahead of the eye, so its
    // front edge may touch the wall but not enter it.
    EXPECT_LE(game.Eye().x + 0.15f, 2.0f);
    EXPECT_EQ(game.player().motion.forwardSpeed, 0.0f);

    // In the air, pushing into the wall: every move is taken back, so the height holds.
    game.platform.ReleaseAll();
    game.player().Update();
    game.Act(Action::Jump);
    // Eight updates without a key let the player rise first, so that the wall is met above the
    // floor.
    for (int i = 0; i < 8; ++i) game.player().Update();
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().motion.blocked; }, 100));
    const float hovering = game.Eye().z;
    EXPECT_GT(hovering, 0.5f);
    for (int i = 0; i < 60; ++i) {
        game.player().Update();
        EXPECT_TRUE(game.player().motion.blocked);
        EXPECT_EQ(game.Eye().z, hovering);
    }
    // With no push into the wall the moves are kept again, and the fall that was held up can
    // finish.
    game.platform.ReleaseAll();
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().motion.onGround; }, 100));
    EXPECT_EQ(game.Eye().z, 0.5f);
}

TEST(PlayerMouse, HorizontalMotionTurnsOnlyInRelativeMode)
{
    GameHarness game(openRoom);
    const float before = Heading(game);
    // Purely vertical motion must leave the heading alone.
    game.MouseMotion(0, 40);
    EXPECT_EQ(Heading(game), before);
    game.MouseMotion(100);
    // 100 units to the right turn the player clockwise by 0.2, or 0.002 radian a unit.
    EXPECT_NEAR(Heading(game) - before, -0.2f, 1e-5f);
    game.platform.relativeMouseMode = false;
    game.MouseMotion(100);
    // Still -0.2 in total: the second motion, made outside relative mode, added nothing.
    EXPECT_NEAR(Heading(game) - before, -0.2f, 1e-5f);
}

// S is in column 4 and G in column 7 of the middle row, so their cell centres are 4.5 and 7.5. The
// camera's target sits at the goal itself, at eye height, not one unit ahead of the eye.
TEST(PlayerSetUp, StartsAtTheSpawnFacingTheGoal)
{
    GameHarness game(openRoom);
    EXPECT_EQ(game.Eye(), glm::vec3(4.5f, 4.5f, 0.5f));
    EXPECT_EQ(game.camera().target->WorldPosition(), glm::vec3(7.5f, 4.5f, 0.5f));
    EXPECT_EQ(game.map().objects.back(), &game.player());
    EXPECT_EQ(game.map().player, &game.player());
}

} // namespace
