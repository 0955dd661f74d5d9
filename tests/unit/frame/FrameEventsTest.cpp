// What the world hands out each frame as having happened: steps while walking on the ground (crouched or
// not), a taken key, a door opening and then gone, the win; bumps against walls instead of steps; a jump
// and its landing; a dropped key. Each event is handed out once, by the frame pass that follows it.

#include "support/GameHarness.h"
#include "support/MapTexts.h"

#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kind = FrameEvent::Kind;

// Every event of the frames run until the game is won or `limit` frames have passed, in order.
std::vector<FrameEvent> PlayUntilWon(GameHarness& game, int limit)
{
    std::vector<FrameEvent> all;
    for (int frame = 0; frame < limit; ++frame) {
        const Outcome outcome = game.Frame();
        all.insert(all.end(), game.events.begin(), game.events.end());
        if (outcome == Outcome::Won) break;
    }
    return all;
}

// The position of the first event of `kind`, or the list's size.
size_t First(const std::vector<FrameEvent>& events, Kind kind)
{
    return static_cast<size_t>(std::find_if(events.begin(), events.end(), [&](const FrameEvent& e) { return e.kind == kind; }) -
                               events.begin());
}

TEST(FrameEvents, ACorridorWithAKeyAndItsDoorWalkedToTheWin)
{
    GameHarness game(CorridorMap("S0a00A00G"));
    const glm::vec3 keyAt = game.map().keys[0]->transform->WorldPosition();
    const glm::vec3 doorAt = game.map().doors[0]->transform->WorldPosition();
    game.platform.Hold(GameKey::W);
    const std::vector<FrameEvent> events = PlayUntilWon(game, 1000);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, Kind::Won);

    const size_t taken = First(events, Kind::KeyTaken), opening = First(events, Kind::DoorOpening);
    const size_t gone = First(events, Kind::DoorGone);
    ASSERT_LT(taken, opening);
    ASSERT_LT(opening, gone);
    ASSERT_LT(gone, events.size() - 1);
    EXPECT_EQ(events[taken].letter, 'a');
    EXPECT_EQ(glm::vec2(events[taken].where), glm::vec2(keyAt));  // where it lay; its bob moves only its height
    EXPECT_EQ(events[opening].letter, 'A');
    EXPECT_EQ(events[opening].where, doorAt);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const FrameEvent& e) { return e.kind == Kind::DoorGone; }), 1);
    // Walking on the ground: a step per update, as far as a held key walks.
    EXPECT_EQ(events[0].kind, Kind::Step);
    EXPECT_FLOAT_EQ(events[0].amount, 0.025f);
    EXPECT_GT(std::count_if(events.begin(), events.end(), [](const FrameEvent& e) { return e.kind == Kind::Step; }), 200);
}

// A step says whether it was taken crouched, from the moment the crouch key goes down to the moment it
// comes up: what the sound makes softer.
TEST(FrameEvents, StepsSayWhetherThePlayerCrouched)
{
    GameHarness game(CorridorMap("S000000000G"));
    game.platform.Hold(GameKey::W);
    const auto stepsCrouched = [&](bool crouched) {
        game.Frame();
        ASSERT_FALSE(game.events.empty());
        for (const FrameEvent& event : game.events) {
            EXPECT_EQ(event.kind, Kind::Step);
            EXPECT_EQ(event.crouched, crouched);
        }
    };
    stepsCrouched(false);
    game.Act(Action::Crouch);
    stepsCrouched(true);
    stepsCrouched(true);
    game.Act(Action::Stand);
    stepsCrouched(false);
}

TEST(FrameEvents, PushingAWallBumpsInsteadOfStepping)
{
    GameHarness game(CorridorMap("S0W0G"));
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().motion.blocked; }, 200));
    for (int frame = 0; frame < 5; ++frame) {
        game.Frame();
        ASSERT_EQ(game.events.size(), 2u);  // the player updates twice a frame
        for (const FrameEvent& event : game.events) EXPECT_EQ(event.kind, Kind::Blocked);
    }
}

TEST(FrameEvents, AJumpIsHeardAtTheKeyAndItsLandingWithTheFallingSpeed)
{
    GameHarness game(CorridorMap("S0000G"));
    game.platform.Hold(GameKey::W);
    game.Frame();
    game.Act(Action::Jump);  // handled before the next frame pass, which hands it out
    game.Frame();
    ASSERT_FALSE(game.events.empty());
    EXPECT_EQ(game.events.front().kind, Kind::Jump);
    std::vector<FrameEvent> air;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            air.insert(air.end(), game.events.begin(), game.events.end());
            return First(air, Kind::Landed) < air.size();
        },
        100));
    const size_t landed = First(air, Kind::Landed);
    EXPECT_GT(air[landed].amount, 0.03f);  // about the speed it left the ground with
    EXPECT_EQ(First(air, Kind::Step), First(air, Kind::Landed) + 1) << "no steps in the air";
}

TEST(FrameEvents, DroppingTheKeyAndEachEventHandedOutOnce)
{
    GameHarness game(CorridorMap("Sa000G"));
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.player().carriedKey != nullptr; }, 200));
    game.platform.ReleaseAll();
    game.Frame();
    game.Frame();
    EXPECT_TRUE(game.events.empty()) << "standing still, nothing happens";
    game.Act(Action::Drop);
    game.Frame();
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_EQ(game.events[0].kind, Kind::KeyDropped);
    EXPECT_EQ(game.events[0].letter, 'a');
    const glm::vec3 lying = game.map().keys[0]->transform->WorldPosition();  // bobbed since, not moved across
    EXPECT_NEAR(game.events[0].where.x, lying.x, 1e-6f);
    EXPECT_NEAR(game.events[0].where.y, lying.y, 1e-6f);
    game.Frame();
    EXPECT_TRUE(game.events.empty());
}

} // namespace
