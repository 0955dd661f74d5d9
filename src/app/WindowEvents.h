#pragma once

#include <SDL2/SDL.h>

// The loop's own state, changed by the window-level events.
struct LoopState {
    bool quitRequested = false;
    bool fullscreen = false;
};

// Handles quit, Escape and F11 releases, and window focus, for one event.
void HandleWindowEvent(const SDL_Event& event, LoopState& state, SDL_Window* window);
