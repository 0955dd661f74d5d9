#include "platforms/sdl/WindowEvents.h"

#include <SDL2/SDL.h>

void HandleWindowEvent(const InputEvent& event, LoopState& state, SDL_Window* window, const WindowPolicy& policy)
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::Quit:
        if (policy.quitEventQuits) {
            state.quitRequested = true;
        }
        break;
    case Type::KeyUp:
        if (event.key == InputEvent::Key::Escape) {
            if (policy.escapeQuits) {
                state.quitRequested = true;
            }
        } else if (event.key == InputEvent::Key::F11 && policy.f11SwitchesFullscreen) {
            state.fullscreen = !state.fullscreen;
            SDL_SetWindowFullscreen(window, state.fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
        } else if (event.key == InputEvent::Key::M) {
            state.muted = !state.muted;
        }
        break;
    case Type::FocusGained:
        SDL_Log("Window focus gained");
        if (policy.focusCapturesMouse) {
            SDL_SetRelativeMouseMode(SDL_TRUE);
        }
        break;
    case Type::FocusLost:
        SDL_Log("Window focus lost");
        if (policy.focusCapturesMouse) {
            SDL_SetRelativeMouseMode(SDL_FALSE);
        }
        break;
    default:
        break;
    }
}
