#include "platforms/sdl/SdlInput.h"

namespace {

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

// The key whose event a pad's button stands in for: A jumps as Space, B crouches as left Ctrl, X drops the
// key as g, Start switches fullscreen as F11 and Back quits as Escape. Other buttons do nothing.
InputEvent::Key KeyOfButton(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return InputEvent::Key::Space;
    case SDL_CONTROLLER_BUTTON_B: return InputEvent::Key::LeftCtrl;
    case SDL_CONTROLLER_BUTTON_X: return InputEvent::Key::G;
    case SDL_CONTROLLER_BUTTON_START: return InputEvent::Key::F11;
    case SDL_CONTROLLER_BUTTON_BACK: return InputEvent::Key::Escape;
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
        return InputEvent::KeyDown(KeyOf(event.key.keysym.sym));
    case SDL_KEYUP:
        return InputEvent::KeyUp(KeyOf(event.key.keysym.sym));
    case SDL_CONTROLLERBUTTONDOWN:
        return InputEvent::KeyDown(KeyOfButton(event.cbutton.button));
    case SDL_CONTROLLERBUTTONUP:
        return InputEvent::KeyUp(KeyOfButton(event.cbutton.button));
    case SDL_MOUSEMOTION:
        return InputEvent::MouseMotion(event.motion.xrel, event.motion.yrel);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            return {InputEvent::Type::FocusGained};
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return {InputEvent::Type::FocusLost};
        }
        return {};
    default:
        return {};
    }
}

void TouchButton(int button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = -1;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}
