#pragma once

#include "app/FrameLog.h"
#include "app/WindowEvents.h"
#include "core/Failure.h"

#include <SDL2/SDL_video.h>

#include <optional>
#include <utility>

class Game;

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

// One turn of the main loop: every queued event, the clear, the frame pass and the swap. A frame in which
// quit arrives is still drawn and shown; a won or failed frame is neither finished nor shown.
LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog);
