#pragma once

#include "app/FrameLog.h"
#include "app/WindowEvents.h"
#include "world/FrameEvent.h"

#include <SDL2/SDL_video.h>

class Game;

// What the loop does after a frame: run another, stop because quit was asked for, or stop because the
// player won (the caller prints the congratulation).
enum class LoopStep { Continue, Quit, Won };

// What one turn of the loop came to: the next step, and what happened in the world during it.
struct LoopTurn {
    LoopStep step = LoopStep::Continue;
    FrameEvents events;
};

// One turn of the main loop: every queued event (the window-level ones as `policy` says), the clear, the
// frame pass and the swap. A frame in which quit arrives is still drawn and shown; a won frame is neither
// finished nor shown.
LoopTurn RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog, const WindowPolicy& policy);
