// The input stream records what reaches a game and plays it back in place of the devices: the same
// actions at the same moments, the same held commands and the same clock readings, so the game played
// back moves to the bit as it did; and a playback that asks for more or less than was recorded says so.

#include "session/LoopTurn.h"
#include "support/GameHarness.h"
#include "world/Key.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A short game in a corridor: the player walks towards a key, jumps, turns
// with two mouse motions in one turn, crouches, drops the key and stands again.
struct Step {
    int turn;
    std::function<void(GameHarness&)> act;
};

const std::vector<Step> script = {
    {0, [](GameHarness& game) { game.platform.Hold(GameKey::W); }},
    {20, [](GameHarness& game) { game.platform.ReleaseAll(); }},
    {30, [](GameHarness& game) { game.Act(Action::Jump); }},
    {40, [](GameHarness& game) { game.MouseMotion(40); game.MouseMotion(-15); }},
    {50, [](GameHarness& game) { game.Act(Action::Crouch); game.platform.Hold(GameKey::Left); }},
    {60, [](GameHarness& game) { game.Act(Action::Drop); game.Act(Action::Stand); }},
    {70, [](GameHarness& game) { game.platform.ReleaseAll(); }},
};
constexpr int turns = 90;

// Where the eye is and looks, and the key's place, after a turn.
struct Moment {
    glm::vec3 eye;
    glm::vec3 target;
    glm::vec3 key;
    bool carried;
    bool operator==(const Moment&) const = default;
};

Moment MomentOf(GameHarness& game)
{
    const Key& key = *game.map().keys[0];
    return {game.Eye(), game.camera().target->WorldPosition(), key.transform->WorldPosition(),
            game.player().carriedKey == &key};
}

const std::string corridor = CorridorMap("S0a000G");

// Plays the script with the devices, the clock running 25 ms a turn from 3 s on, recording the input.
std::vector<Moment> PlayLive(InputRecording& recording)
{
    GameHarness game(corridor, 3000);
    game.game.Input().Record(&recording);
    std::vector<Moment> trace;
    for (int turn = 0; turn < turns; ++turn) {
        game.game.Input().BeginTurn();
        game.platform.ticks += 25;
        for (const Step& step : script) {
            if (step.turn == turn) step.act(game);
        }
        EXPECT_EQ(RunUpdates(game.game, 1).outcome, Outcome::Running);
        trace.push_back(MomentOf(game));
    }
    return trace;
}

// Plays `recording` back with the devices and the clock left alone.
std::vector<Moment> PlayBack(const InputRecording& recording, bool& followed)
{
    GameHarness game(corridor, 0);
    game.game.Input().Play(&recording);
    LoopState state;
    std::vector<Moment> trace;
    for (size_t turn = 0; turn < recording.size(); ++turn) {
        ReplayTurn(game.game, state);
        trace.push_back(MomentOf(game));
    }
    followed = game.game.Input().PlaybackFollowed();
    return trace;
}

TEST(InputStream, ARecordedGamePlaysBackToTheSameMoves)
{
    InputRecording recording;
    const std::vector<Moment> live = PlayLive(recording);
    ASSERT_EQ(recording.size(), static_cast<size_t>(turns));
    EXPECT_EQ(recording[40].actions, (std::vector<Action>{Action::TurnBy(40), Action::TurnBy(-15)}))
        << "two motions, two turns, in order";
    EXPECT_EQ(recording[60].actions, (std::vector<Action>{Action::Drop, Action::Stand}));
    EXPECT_EQ(recording[10].commands.size(), 2u) << "one command at each of the player's two updates";

    bool followed = false;
    const std::vector<Moment> played = PlayBack(recording, followed);
    ASSERT_EQ(played.size(), live.size());
    for (size_t turn = 0; turn < live.size(); ++turn) {
        ASSERT_TRUE(played[turn] == live[turn]) << "turn " << turn;
    }
    EXPECT_TRUE(followed);
}

TEST(InputStream, APlaybackThatLeavesTheRecordingSaysSo)
{
    InputRecording recording;
    PlayLive(recording);
    struct Case {
        const char* name;
        std::function<void(InputRecording&)> change;
    };
    const std::vector<Case> cases = {
        {"a clock reading missing", [](InputRecording& r) { r[5].clock.pop_back(); }},
        {"a command missing", [](InputRecording& r) { r[5].commands.pop_back(); }},
        {"a command too many", [](InputRecording& r) { r[5].commands.push_back({}); }},
        {"a clock reading too many", [](InputRecording& r) { r.back().clock.push_back(0); }},
    };
    for (const Case& c : cases) {
        InputRecording changed = recording;
        c.change(changed);
        bool followed = true;
        PlayBack(changed, followed);
        EXPECT_FALSE(followed) << c.name;
    }
}

} // namespace
