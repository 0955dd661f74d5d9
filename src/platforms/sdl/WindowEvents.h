#pragma once

#include "core/InputEvent.h"
#include "session/LoopState.h"

#include <SDL2/SDL_video.h>

// Handles quit, Escape and F11 releases as `policy` says, M releases, and window focus, for one event.
void HandleWindowEvent(const InputEvent& event, LoopState& state, SDL_Window* window, const WindowPolicy& policy);
