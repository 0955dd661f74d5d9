/*
 * Applies window-level events to the loop state and the SDL window. Quitting only raises a flag,
 * which leaves the caller to decide when to stop.
 */
#include "app/WindowEvents.h"

void HandleWindowEvent(const SDL_Event& event, LoopState& state, SDL_Window* window)
{
    switch (event.type) {
    case SDL_QUIT:
        state.quitRequested = true;
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            state.quitRequested = true;
        } else if (event.key.keysym.sym == SDLK_F11) {
            // Toggled on release, since a held key repeats its press and would flip the mode back
            // and forth.
            state.fullscreen = !state.fullscreen;
            SDL_SetWindowFullscreen(window, state.fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SDL_Log("Window focus gained");
            // Relative mode hides the cursor and keeps motion coming past the window's edge;
            // losing focus gives the pointer back.
            SDL_SetRelativeMouseMode(SDL_TRUE);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SDL_Log("Window focus lost");
            SDL_SetRelativeMouseMode(SDL_FALSE);
        }
        break;
    default:
        break;
    }
}
