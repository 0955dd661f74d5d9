/*
 * Turns SDL events into game actions in two steps. Keys and pad buttons are first mapped to a
 * shared Control, and ActionOfControl then applies the press or release rule and the host's
 * policy, so both devices follow the same rules. TouchButton goes the other way and queues a
 * made-up button event, which comes back through ActionOf when the loop polls it.
 */
#include "platforms/sdl/SdlInput.h"

#include <SDL2/SDL_gamecontroller.h>

namespace {

// What the keyboard or a pad asks for, before the host's policy: the keys and buttons by what they do.
enum class Control { None, Jump, Crouch, Drop, Quit, Fullscreen, Mute };

// Matches keycodes, not scancodes, so these controls follow the letters of the keyboard layout.
Control ControlOfKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_SPACE: return Control::Jump;
    case SDLK_LCTRL: return Control::Crouch;
    case SDLK_g: return Control::Drop;
    case SDLK_ESCAPE: return Control::Quit;
    case SDLK_F11: return Control::Fullscreen;
    case SDLK_m: return Control::Mute;
    default: return Control::None;
    }
}

Control ControlOfButton(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Control::Jump;
    case SDL_CONTROLLER_BUTTON_B: return Control::Crouch;
    case SDL_CONTROLLER_BUTTON_X: return Control::Drop;
    case SDL_CONTROLLER_BUTTON_START: return Control::Fullscreen;
    case SDL_CONTROLLER_BUTTON_BACK: return Control::Quit;
    default: return Control::None;
    }
}

// A control pressed (`down`) or released: jumping and crouching act on the press, everything else on the
// release; crouching's release stands up.
std::optional<Action> ActionOfControl(Control control, bool down, const WindowPolicy& policy)
{
    // For example, B pressed gives Crouch and B released gives Stand, while X pressed breaks out
    // to the empty result and only its release gives Drop.
    switch (control) {
    case Control::Jump:
        if (down) return Action::Jump;
        break;
    case Control::Crouch: return down ? Action::Crouch : Action::Stand;
    case Control::Drop:
        if (!down) return Action::Drop;
        break;
    case Control::Quit:
        // Where the policy withholds quitting, the release yields no action at all, and the loop
        // skips the event.
        if (!down && policy.escapeQuits) return Action::Quit;
        break;
    case Control::Fullscreen:
        if (!down && policy.f11SwitchesFullscreen) return Action::Fullscreen;
        break;
    case Control::Mute:
        if (!down) return Action::Mute;
        break;
    case Control::None: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Action> ActionOf(const SDL_Event& event, const WindowPolicy& policy, bool mouseTurns)
{
    switch (event.type) {
    case SDL_QUIT:
        if (policy.quitEventQuits) return Action::Quit;
        return std::nullopt;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return ActionOfControl(ControlOfKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, policy);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return ActionOfControl(ControlOfButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, policy);
    case SDL_MOUSEMOTION:
        // The motion is relative, so each event adds its own turn and no earlier mouse position
        // has to be kept.
        if (mouseTurns) return Action::TurnBy(event.motion.xrel);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void TouchButton(int button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // ActionOf looks only at the event type and the button, so an id that belongs to no open pad
    // does not matter.
    event.cbutton.which = -1;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&event);
}
