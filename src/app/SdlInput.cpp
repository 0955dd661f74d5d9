/*
 * Turns SDL events into the game's own, so that code behind this point needs no SDL types. Keys
 * are first narrowed to the few the game knows, then wrapped as a press or a release.
 */
#include "app/SdlInput.h"

namespace {

// Works on keycodes, not scancodes, so the letters follow the user's keyboard layout.
InputEvent::Key KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_SPACE: return InputEvent::Key::Space;
    case SDLK_LCTRL: return InputEvent::Key::LeftCtrl;
    case SDLK_g: return InputEvent::Key::G;
    case SDLK_ESCAPE: return InputEvent::Key::Escape;
    case SDLK_F11: return InputEvent::Key::F11;
    case SDLK_m: return InputEvent::Key::M;
    default: return InputEvent::Key::Other;
    }
}

} // namespace

InputEvent TranslateSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return {InputEvent::Type::Quit};
    case SDL_KEYDOWN:
        // The repeat flag is not passed on, so a held key arrives as several presses.
        return InputEvent::KeyDown(KeyOf(event.key.keysym.sym));
    case SDL_KEYUP:
        return InputEvent::KeyUp(KeyOf(event.key.keysym.sym));
    case SDL_MOUSEMOTION:
        return InputEvent::MouseMotion(event.motion.xrel, event.motion.yrel);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            return {InputEvent::Type::FocusGained};
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return {InputEvent::Type::FocusLost};
        }
        // Other window events, such as moves and resizes, become a default event.
        return {};
    default:
        return {};
    }
}
