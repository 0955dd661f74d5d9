#pragma once

#include "platforms/sdl/WindowEvents.h"
#include "core/FrameEvent.h"
#include "session/FrameLog.h"
#include "session/LoopTurn.h"

#include <SDL2/SDL_video.h>

class Game;
class Gamepads;

// One turn of the main loop (see LoopTurn.h for the words): every queued event (pads coming and going to
// `pads`, window focus as `policy` says, then the action it stands for), the clear, the updates and the
// swap. A turn in which quit arrives is still drawn and shown; a won or failed turn is neither finished
// nor shown. The desktop runs one update a turn; a host pacing the game by its own clock asks for
// `updates`, of which only the last is drawn and shown, and with none the turn takes the events alone
// and leaves the picture as it is.
TurnReport RunLoopTurn(SDL_Window* window, Game& game, Gamepads& pads, LoopState& state, FrameLog& frameLog,
                       const WindowPolicy& policy, int updates = 1);
