#pragma once

#include "core/Action.h"
#include "core/GameClock.h"
#include "world/PlayerCommand.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What reached a game in one turn of the loop, in the order the game took it.
struct TurnInput {
    std::vector<Action> actions;          // as they arrived, each applied before the turn's updates
    int updates = 0;                      // the updates (frame passes) the turn ran
    std::vector<PlayerCommand> commands;  // the held command at each of the player's updates
    std::vector<uint32_t> clock;          // each reading of the game's clock, actions' and updates' alike

    bool operator==(const TurnInput&) const = default;
};

// A whole game's input, turn by turn: enough to play it again to the same end, bit for bit, on any host.
using InputRecording = std::vector<TurnInput>;

// The one way input reaches a game, whatever host runs it: per turn the ordered actions, per player
// update the held command, and each reading of the game's clock. Live, it reads the held controls and the
// host's clock; a host can tap it to record what passes, and play a recording back through it in place
// of the devices (the host then applies each recorded turn's actions, see Played).
class InputStream final : public CommandSource, public GameClock {
public:
    // Reads the held controls from `held` and the clock from `clock`, both outliving the stream.
    InputStream(CommandSource& held, GameClock& clock) : held(&held), clock(&clock) {}

    // Where the held command comes from from now on (a program playing the game, or the devices again).
    void SetHeld(CommandSource& source) { held = &source; }
    // Adds everything that passes from now on to `into` (null: stops recording), which outlives the tap.
    void Record(InputRecording* into);
    // Serves the held commands and the clock from `recording` from the next turn on, in place of the
    // devices and the host's clock (null: back to them). The recording outlives the playback.
    void Play(const InputRecording* recording);

    // A turn of the loop starts: recorded as a new turn, or the next recorded turn is played. Trap: a
    // played turn beyond the recording's end has nothing to give: Played() is then empty.
    void BeginTurn();
    // An action reached the game.
    void Note(const Action& action);
    // The turn being played back; empty when not playing.
    const TurnInput& Played() const;
    // Whether the playback so far asked for exactly what was recorded, no reading more or less: a game
    // that took another course would not.
    bool PlaybackFollowed() const;

    PlayerCommand NextCommand() override;
    uint32_t GetTicks() override;
    void UpdateBegins() override;

private:
    // The turn being recorded, started when the tap found none.
    TurnInput& Recording();
    // Whether the played turn was used up exactly.
    bool PlayedTurnUsedUp() const;

    CommandSource* held;
    GameClock* clock;
    InputRecording* recording = nullptr;
    const InputRecording* playing = nullptr;
    std::size_t playedTurn = 0;  // 1 + the index of the turn being played; 0 before the first
    std::size_t commandsRead = 0;
    std::size_t clockRead = 0;
    bool followed = true;
};
