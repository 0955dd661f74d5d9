#pragma once

#include "app/FrameLog.h"
#include "app/WindowEvents.h"

#include <SDL2/SDL_video.h>

class Game;

// What the loop does after a frame: run another, stop because quit was asked for, or stop because the
// player won (the caller prints the congratulation).
enum class LoopStep { Continue, Quit, Won };

// One turn of the main loop: every queued event, the clear, the frame pass and the swap. A frame in which
// quit arrives is still drawn and shown; a won frame is neither finished nor shown.
LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog);
