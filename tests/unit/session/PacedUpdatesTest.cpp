// A host that paces the updates by its own clock (a page's) runs several updates in one turn of its loop
// when frames come late. The game must not tell: each update reads its own time, so the keys bob and the
// pickup delay ends exactly as they would with one update a turn.

#include "session/CommandLine.h"
#include "session/Game.h"
#include "session/LoopTurn.h"
#include "session/UpdateClock.h"
#include "support/ConsoleCapture.h"
#include "support/MapTexts.h"
#include "support/RecordingGL.h"
#include "support/ScratchFolder.h"
#include "world/Key.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The page's platform, short of the browser: the clock the updates stand for, W held while `walking`.
class PacedPlatform final : public Platform {
public:
    uint32_t GetTicks() override { return clock.GetTicks(); }
    void UpdateBegins() override { clock.UpdateBegins(); }
    bool IsKeyHeld(GameKey key) override { return walking && key == GameKey::W; }
    bool IsRelativeMouseMode() override { return true; }

    UpdateClock clock;
    bool walking = false;
};

// Where the player and the key stand, and whether the key is carried, after some update.
struct Moment {
    glm::vec3 eye;
    glm::vec3 key;
    bool carried;
    bool operator==(const Moment&) const = default;
};

// Every update counts, so the turns' sizes all divide it: the player walks onto the key for the first 24
// updates, then waits there well past the pickup delay (3.5 s, 210 updates).
constexpr int walkUpdates = 24;
constexpr int allUpdates = 240;
constexpr int traceEvery = 12;

// Plays the game in turns of `perTurn` updates and notes a moment every `traceEvery` updates.
std::vector<Moment> PlayInTurnsOf(int perTurn)
{
    RecordingGL::Install();
    const ScratchFolder folder;
    const std::string map = folder.Write("map.txt", CorridorMap("Sa0000G"));
    PacedPlatform platform;
    Game game(platform, 1);
    {
        ConsoleCapture quiet;
        const CommandLine defaults;
        EXPECT_EQ(game.SetUp(map, defaults.width, defaults.height), std::nullopt);
    }
    const Key& key = *game.GetMap()->keys[0];
    std::vector<Moment> trace;
    for (int run = 0; run < allUpdates; run += perTurn) {
        platform.walking = run < walkUpdates;
        EXPECT_EQ(RunUpdates(game, perTurn).outcome, Outcome::Running);
        if ((run + perTurn) % traceEvery == 0) {
            trace.push_back({game.GetCamera().eye->WorldPosition(), key.transform->WorldPosition(),
                             game.GetPlayer().carriedKey == &key});
        }
    }
    game.Destroy();
    return trace;
}

TEST(PacedUpdates, AGamePlaysAlikeWhateverTheUpdatesEachTurnRuns)
{
    const std::vector<Moment> oneByOne = PlayInTurnsOf(1);
    ASSERT_EQ(oneByOne.size(), static_cast<size_t>(allUpdates / traceEvery));
    const size_t delayEnds = 210 / traceEvery;  // the last moment before the key can be taken
    EXPECT_FALSE(oneByOne[delayEnds - 1].carried) << "the delay holds the key back";
    EXPECT_TRUE(oneByOne.back().carried) << "and then lets the player take it";
    for (const int perTurn : {2, 3, 4, 6, 12}) {
        const std::vector<Moment> paced = PlayInTurnsOf(perTurn);
        ASSERT_EQ(paced.size(), oneByOne.size());
        for (size_t i = 0; i < paced.size(); ++i) {
            ASSERT_EQ(paced[i], oneByOne[i]) << perTurn << " updates a turn, after update " << (i + 1) * traceEvery;
        }
    }
}

} // namespace
