#pragma once

#include "session/LoopState.h"

#include <SDL2/SDL_events.h>

// Window focus, for one event: logged, and the mouse captured while the window has it as `policy` says.
void HandleWindowEvent(const SDL_Event& event, const WindowPolicy& policy);
