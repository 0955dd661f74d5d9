/*
 * Logs the window's focus changes and, if the policy asks for it, switches relative mouse mode on
 * with focus and off without it, so the pointer is free for other windows.
 */
#include "platforms/sdl/WindowEvents.h"

#include <SDL2/SDL.h>

void HandleWindowEvent(const SDL_Event& event, const WindowPolicy& policy)
{
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SDL_Log("Window focus gained");
        if (policy.focusCapturesMouse) {
            SDL_SetRelativeMouseMode(SDL_TRUE);
        }
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        SDL_Log("Window focus lost");
        if (policy.focusCapturesMouse) {
            SDL_SetRelativeMouseMode(SDL_FALSE);
        }
    }
}
