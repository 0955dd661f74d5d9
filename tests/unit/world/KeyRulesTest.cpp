// Picking up, carrying and dropping keys through the real game's frame pass. Spending a key on its door
// and winning are tested on the pieces (KeyTest, GoalTest) and once end to end (app/GameplayTest).

#include "support/GameHarness.h"

#include "world/Key.h"
#include "world/Map.h"

#include <glm/gtc/matrix_transform.hpp>
#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestPrinting::PrintTo;

constexpr float quarterTurn = 1.5707964f;

// Walks east until the player touches `key`, then stands still.
void WalkInto(GameHarness& game, Key& key)
{
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().Intersects(key); }, 200));
    game.platform.ReleaseAll();
}

// Lays `key` on the floor touching the player, as a drop would.
void LayAtPlayer(GameHarness& game, Key& key)
{
    const glm::vec3 eye = game.Eye();
    key.transform->SetPosition({eye.x + 0.1f, eye.y, 0.0f});
    LayKeyOnFloor(key);
}

// A lying key is taken only once the pickup delay has passed since its drop (the game's start counting as
// a drop at tick 0); the times pin the game's 3.5 seconds.
struct PickupDelayCase {
    const char* name;
    uint32_t startTicks;                                // the clock when the game starts
    void (*touch)(GameHarness& game, Key& key);         // brings the player onto a key the delay still keeps
    std::vector<std::pair<uint32_t, bool>> clockTaken;  // clock set, then whether an update takes the key
};

class PickupDelay : public testing::TestWithParam<PickupDelayCase> {};

TEST_P(PickupDelay, KeyIsTakenOnlyOnceTheDelaySinceItsDropHasPassed)
{
    GameHarness game(CorridorMap("Sa0000G"), GetParam().startTicks);
    Key& key = *game.map().keys[0];
    GetParam().touch(game, key);
    for (const auto& [ticks, taken] : GetParam().clockTaken) {
        game.platform.ticks = ticks;
        game.player().Update();
        EXPECT_EQ(game.player().carriedKey, taken ? &key : nullptr) << "at tick " << ticks;
    }
    EXPECT_EQ(key.holder, &game.player());
    EXPECT_TRUE(key.transform->IsChildOf(game.player().transform));
}

// Walks into the key one second after the start: too early to take it.
void TouchAtStart(GameHarness& game, Key& key)
{
    WalkInto(game, key);
    EXPECT_EQ(game.player().carriedKey, nullptr);
}

// Takes the key, then drops it at tick 20000 without a press bringing it back.
void TouchAfterDrop(GameHarness& game, Key& key)
{
    WalkInto(game, key);
    ASSERT_EQ(game.player().carriedKey, &key);
    game.platform.ticks = 20000;
    game.Act(Action::Drop);
    EXPECT_EQ(game.player().carriedKey, nullptr);
    EXPECT_EQ(key.holder, nullptr);
    EXPECT_EQ(key.dropTime, 20000u);
    ASSERT_TRUE(game.player().Intersects(key));
}

// A key dropped just before the tick counter wrapped: the wait is an unsigned difference.
void TouchBeforeTheWrap(GameHarness& game, Key& key)
{
    key.dropTime = 0xFFFFF000u;
    WalkInto(game, key);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPickup, PickupDelay,
    testing::Values(PickupDelayCase{"FromStart", 1000, &TouchAtStart, {{3500, false}, {3501, true}}},
                    PickupDelayCase{"AfterADrop", 10000, &TouchAfterDrop, {{23500, false}, {23501, true}}},
                    PickupDelayCase{"AcrossTheTickWrap", 10000, &TouchBeforeTheWrap, {{0x00000100u, true}}}),
    [](const testing::TestParamInfo<PickupDelayCase>& info) { return std::string(info.param.name); });

TEST(KeyDrop, LiesWhereItWasHeldAtTheLyingHeightAndTurn)
{
    GameHarness game(CorridorMap("Sa0000G"));
    Key& key = *game.map().keys[0];
    WalkInto(game, key);
    const glm::vec3 held = key.transform->WorldPosition();
    game.Act(Action::Drop);
    EXPECT_FALSE(key.transform->parent.lock());
    const glm::mat4 lying =
        glm::rotate(glm::translate(glm::mat4(1.0f), {held.x, held.y, 0.15f}), quarterTurn, {1.0f, 0.0f, 0.0f});
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(key.transform->localTransform[column][row], lying[column][row], 1e-6f);
        }
    }
    const glm::vec3 before = key.transform->WorldPosition();
    game.Act(Action::Drop);  // carrying nothing now: nothing happens
    EXPECT_EQ(key.transform->WorldPosition(), before);
}

// Two keys touching the player: at most one is carried, and the first in the list is the one looked at.
struct TwoKeysCase {
    const char* name;
    bool dropFirst;                              // drop the first key before the second is laid down
    std::vector<std::pair<uint32_t, bool>> wait; // ms the clock moves on, then whether the first is carried
};

class TwoKeys : public testing::TestWithParam<TwoKeysCase> {};

TEST_P(TwoKeys, OnlyTheFirstKeyIsEverCarried)
{
    GameHarness game(CorridorMap("Sab000G"));
    Key& first = *game.map().keys[0];
    Key& second = *game.map().keys[1];
    WalkInto(game, first);
    ASSERT_EQ(game.player().carriedKey, &first);
    if (GetParam().dropFirst) game.Act(Action::Drop);
    LayAtPlayer(game, second);
    if (GetParam().dropFirst) {
        ASSERT_TRUE(game.player().Intersects(first));
    }
    ASSERT_TRUE(game.player().Intersects(second));
    for (const auto& [ms, carried] : GetParam().wait) {
        game.platform.ticks += ms;
        game.player().Update();
        EXPECT_EQ(game.player().carriedKey, carried ? &first : nullptr) << ms << " ms on";
    }
    EXPECT_EQ(second.holder, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPickup, TwoKeys,
    testing::Values(TwoKeysCase{"RecentlyDroppedKeyFirstInTheListBlocksTheOther", true, {{1000, false}, {2501, true}}},
                    TwoKeysCase{"CarriedKeyIgnoresOtherKeys", false, {{0, true}}}),
    [](const testing::TestParamInfo<TwoKeysCase>& info) { return std::string(info.param.name); });

} // namespace
