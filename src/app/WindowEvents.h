#pragma once

#include "core/InputEvent.h"

#include <SDL2/SDL_video.h>

// The loop's own state, changed by the window-level events.
struct LoopState {
    bool quitRequested = false;
    bool fullscreen = false;
};

// Handles quit, Escape and F11 releases, and window focus, for one event.
void HandleWindowEvent(const InputEvent& event, LoopState& state, SDL_Window* window);
