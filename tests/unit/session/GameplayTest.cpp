// Playing through with the shipped models: doors block, keys are picked up in passing, a carried key
// reaches its door before the player is stopped, and the goal ends the game.

#include "support/GameHarness.h"

#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"

#include <gtest/gtest.h>

namespace {

enum class Stance { Standing, Crouching, Jumping };

class ClosedDoor : public testing::TestWithParam<Stance> {};

TEST_P(ClosedDoor, StopsThePlayer)
{
    // The corridor has a door A but no key a, so nothing the player does can open it.
    GameHarness game(CorridorMap("S00A00G"));
    const Door& door = *game.map().doors[0];
    // The low x side of the door, which is the one facing a player who walks east from S.
    const float doorFace = door.GetBoundingBox()->minCorner->WorldPosition().x;
    // Crouching is set once before walking, while a jump is asked for again in each frame below.
    if (GetParam() == Stance::Crouching) game.Act(Action::Crouch);
    game.platform.Hold(GameKey::W);
    float furthest = 0.0f;
    for (int frame = 0; frame < 400; ++frame) {
        if (GetParam() == Stance::Jumping) game.Act(Action::Jump);
        game.Frame();
        // Keeps the maximum, so a brief push into the door is caught even if the player is moved
        // back later.
        furthest = std::max(furthest, game.Eye().x);
    }
    EXPECT_LE(furthest + 0.15f, doorFace);
    EXPECT_FALSE(door.opening);
}

INSTANTIATE_TEST_SUITE_P(Stances, ClosedDoor, testing::Values(Stance::Standing, Stance::Crouching, Stance::Jumping));

TEST(Gameplay, WalkingThroughAKeysCellPicksItUp)
{
    GameHarness game(CorridorMap("S0a000G"));
    const Key& key = *game.map().keys[0];
    const float keyX = key.transform->WorldPosition().x;
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().carriedKey != nullptr; }, 200));
    // The key must be taken before the eye is half a unit past it, without the player stopping.
    EXPECT_LT(game.Eye().x, keyX + 0.5f);
}

// Walks to the goal from wherever the player stands, heading east; true when the game was won.
bool WalkToTheGoal(GameHarness& game)
{
    game.platform.Hold(GameKey::W);
    // The frame limit turns a blocked player into a false result instead of an endless loop.
    for (int i = 0; i < 600; ++i) {
        if (game.Frame() == Outcome::Won) return true;
    }
    return false;
}

TEST(Gameplay, CarriedKeyOpensItsDoorHeadingStraightAtIt)
{
    GameHarness game(CorridorMap("Sa00A00G"));
    Door& door = *game.map().doors[0];
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return door.opening; }, 400));
    // Opening the door uses up the key.
    EXPECT_EQ(game.player().carriedKey, nullptr);
    EXPECT_TRUE(WalkToTheGoal(game));
    EXPECT_TRUE(game.map().won);
}

class TurnedApproach : public testing::TestWithParam<int> {};

TEST_P(TurnedApproach, CarriedKeyOpensItsDoorTwentyDegreesOff)
{
    GameHarness game(CorridorMap("Sa00A00G"));
    Door& door = *game.map().doors[0];
    const float doorFace = door.GetBoundingBox()->minCorner->WorldPosition().x;
    game.platform.Hold(GameKey::W);
    // Walks straight until the eye is within 0.6 of the door face. The checks that follow make
    // sure the key is in hand and the door still shut before the turn.
    ASSERT_TRUE(game.FramesUntil([&] { return game.Eye().x > doorFace - 0.6f; }, 400));
    game.platform.ReleaseAll();
    ASSERT_NE(game.player().carriedKey, nullptr);
    ASSERT_FALSE(door.opening);

    // The parameter is -1 or 1 and picks the side. 0.35 radian over 175 pixels is 0.002 radian for
    // each pixel.
    const int pixels = GetParam() * 175;  // 175 pixels of mouse motion turn 0.35 radian, 20 degrees
    game.MouseMotion(pixels);
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return door.opening; }, 200));
    game.platform.ReleaseAll();
    // Undoes the turn, since WalkToTheGoal only holds W and needs the player to be heading east.
    game.MouseMotion(-pixels);
    EXPECT_TRUE(WalkToTheGoal(game));
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, TurnedApproach, testing::Values(-1, 1));

} // namespace
