// Picking up, carrying, dropping and spending keys, and winning, through the real game's frame pass.

#include "support/GameHarness.h"
#include "support/ProcessExit.h"

#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

constexpr float quarterTurn = 1.5707964f;

// Walks east until the player touches `key`, then stands still.
void WalkInto(GameHarness& game, Key& key)
{
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().Intersects(key); }, 200));
    game.platform.ReleaseAll();
}

// Walks east until `done`.
template <typename Done>
void WalkUntil(GameHarness& game, Done&& done)
{
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil(done, 400));
    game.platform.ReleaseAll();
}

// Lays `key` on the floor touching the player, as a drop would.
void LayAtPlayer(GameHarness& game, Key& key)
{
    const glm::vec3 eye = game.Eye();
    key.transform->SetPosition({eye.x + 0.1f, eye.y, 0.0f});
    LayKeyOnFloor(key);
}

TEST(KeyPickup, NotBeforeThreeAndAHalfSecondsFromStart)
{
    GameHarness game(CorridorMap("Sa0000G"), 1000);
    Key& key = *game.map().keys[0];
    WalkInto(game, key);
    EXPECT_EQ(game.player().carriedKey, nullptr);
    game.platform.ticks = 3500;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, nullptr);
    game.platform.ticks = 3501;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, &key);
    EXPECT_EQ(key.holder, &game.player());
    EXPECT_TRUE(key.transform->IsChildOf(game.player().transform));
}

TEST(KeyPickup, DroppedKeyWaitsThreeAndAHalfSecondsThenIsTakenWithoutAPress)
{
    GameHarness game(CorridorMap("Sa0000G"));
    Key& key = *game.map().keys[0];
    WalkInto(game, key);
    ASSERT_EQ(game.player().carriedKey, &key);

    game.platform.ticks = 20000;
    game.KeyUp(InputEvent::Key::G);
    EXPECT_EQ(game.player().carriedKey, nullptr);
    EXPECT_EQ(key.holder, nullptr);
    EXPECT_EQ(key.dropTime, 20000u);
    ASSERT_TRUE(game.player().Intersects(key));
    game.platform.ticks = 23500;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, nullptr);
    game.platform.ticks = 23501;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, &key);
}

TEST(KeyPickup, TickCountWrapsAsAnUnsignedDifference)
{
    GameHarness game(CorridorMap("Sa0000G"));
    Key& key = *game.map().keys[0];
    key.dropTime = 0xFFFFF000u;  // dropped just before the counter wrapped
    WalkInto(game, key);
    game.platform.ticks = 0x00000100u;  // 0x1100 = 4352 ms later
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, &key);
}

TEST(KeyDrop, LiesWhereItWasHeldAtTheLyingHeightAndTurn)
{
    GameHarness game(CorridorMap("Sa0000G"));
    Key& key = *game.map().keys[0];
    WalkInto(game, key);
    const glm::vec3 held = key.transform->WorldPosition();
    game.KeyUp(InputEvent::Key::G);
    EXPECT_FALSE(key.transform->parent.lock());
    const glm::mat4 lying =
        glm::rotate(glm::translate(glm::mat4(1.0f), {held.x, held.y, 0.15f}), quarterTurn, {1.0f, 0.0f, 0.0f});
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(key.transform->localTransform[column][row], lying[column][row], 1e-6f);
        }
    }
    const glm::vec3 before = key.transform->WorldPosition();
    game.KeyUp(InputEvent::Key::G);  // carrying nothing now: nothing happens
    EXPECT_EQ(key.transform->WorldPosition(), before);
}

TEST(KeyPickup, RecentlyDroppedKeyFirstInTheListBlocksTheOther)
{
    GameHarness game(CorridorMap("Sab000G"));
    Key& first = *game.map().keys[0];
    Key& second = *game.map().keys[1];
    WalkInto(game, first);
    ASSERT_EQ(game.player().carriedKey, &first);
    game.KeyUp(InputEvent::Key::G);
    LayAtPlayer(game, second);
    ASSERT_TRUE(game.player().Intersects(first));
    ASSERT_TRUE(game.player().Intersects(second));
    game.platform.ticks += 1000;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, nullptr);
    game.platform.ticks += 2501;
    game.player().Update();
    EXPECT_EQ(game.player().carriedKey, &first);
    EXPECT_EQ(second.holder, nullptr);
}

TEST(KeyPickup, CarriedKeyIgnoresOtherKeys)
{
    GameHarness game(CorridorMap("Sab000G"));
    Key& first = *game.map().keys[0];
    Key& second = *game.map().keys[1];
    WalkInto(game, first);
    LayAtPlayer(game, second);
    game.Frame();
    EXPECT_EQ(game.player().carriedKey, &first);
    EXPECT_EQ(second.holder, nullptr);
}

TEST(KeyDoor, MatchingKeyOpensTheFirstTouchedDoorOfTheListAndIsUsedUp)
{
    GameHarness game(CorridorMap("Sa0AA0G"));
    Key& key = *game.map().keys[0];
    Door& first = *game.map().doors[0];
    Door& second = *game.map().doors[1];
    second.transform->SetPosition(first.transform->WorldPosition());  // both in the key's way
    WalkInto(game, key);
    WalkUntil(game, [&] { return first.opening; });
    EXPECT_FALSE(second.opening);
    EXPECT_EQ(game.player().carriedKey, nullptr);
    EXPECT_EQ(key.holder, nullptr);
    EXPECT_FALSE(key.transform->parent.lock());
    EXPECT_EQ(key.transform->WorldPosition().z, -3.0f);
}

TEST(Goal, TouchingItWinsInsideTheFramePass)
{
    GameHarness game(CorridorMap("S0G"));
    game.platform.Hold(GameKey::W);
    int frames = 0;
    while (frames < 200 && game.Frame() == FrameOutcome::Running) ++frames;
    EXPECT_LT(frames, 200);
    EXPECT_TRUE(game.map().won);
}

} // namespace
