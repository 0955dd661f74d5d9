#pragma once

#include "session/FrameLog.h"
#include "platforms/sdl/WindowEvents.h"
#include "core/Failure.h"
#include "core/FrameEvent.h"

#include <SDL2/SDL_video.h>

#include <optional>
#include <utility>

class Game;
class Gamepads;

// What the loop does after a frame: run another, stop because quit was asked for, stop because the player
// won (the caller prints the congratulation), or stop on the frame's failure (the caller prints it).
struct LoopStep {
    enum Kind { Continue, Quit, Won, Failed };

    LoopStep(Kind kind = Continue) : kind(kind) {}
    explicit LoopStep(Failure failure) : kind(Failed), failure(std::move(failure)) {}
    // Compared with a kind alone: `step == LoopStep::Won`.
    bool operator==(Kind other) const { return kind == other; }

    Kind kind;
    std::optional<Failure> failure;  // set when Failed
};

// What one turn of the loop came to: the next step, and what happened in the world during it.
struct LoopTurn {
    LoopStep step = LoopStep::Continue;
    FrameEvents events;
};

// How the program ends when the loop stopped early: the win prints the congratulation and ends with 0, a
// failed frame prints its failure and ends with its status. Nothing for a step that goes on or quits.
std::optional<Failure> EarlyEnding(const LoopStep& step);

// One turn of the main loop: every queued event (pads coming and going to `pads`, the
// window-level ones as `policy` says, then the game's own), the clear, the frame pass and the swap. A frame
// in which quit arrives is still drawn and shown; a won or failed frame is neither finished nor shown. The
// desktop runs one update a turn; a host pacing the game by its own clock asks for `updates` passes, of
// which only the last is drawn and shown, and with none the turn takes the events alone and leaves the
// picture as it is. The turn stops at a won or failed pass.
LoopTurn RunOneFrame(SDL_Window* window, Game& game, Gamepads& pads, LoopState& state, FrameLog& frameLog,
                     const WindowPolicy& policy, int updates = 1);
