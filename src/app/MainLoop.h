#pragma once

#include "app/FrameLog.h"
#include "app/WindowEvents.h"

#include <SDL2/SDL_video.h>

class Game;

// Interim, until the main loop's restructuring lands: what the loop does after a frame.
enum class LoopStep { Continue, Quit, Won };

// Interim: one turn of the main loop: every queued event, the clear, the frame pass and the swap.
LoopStep RunOneFrame(SDL_Window* window, Game& game, LoopState& state, FrameLog& frameLog);
