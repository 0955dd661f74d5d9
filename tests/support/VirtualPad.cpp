/*
 * Attaches a virtual controller to SDL, feeds it axis and button values through the opened
 * joystick, and detaches it once.
 */
#include "support/VirtualPad.h"

VirtualPad::VirtualPad()
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // SDL refused the pad: `attached` stays false, so Unplug and the destructor have nothing to
    // undo.
    if (index < 0) {
        return;
    }
    joystick = SDL_JoystickOpen(index);
    // The instance ID stays the same while the pad is attached, which lets Unplug recognise it.
    instance = SDL_JoystickInstanceID(joystick);
    attached = joystick != nullptr;
}

VirtualPad::~VirtualPad()
{
    Unplug();
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_JoystickSetVirtualAxis(joystick, axis, value);
}

void VirtualPad::Button(SDL_GameControllerButton button, bool down)
{
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

// Trap: a device index shifts as others come and go, so the pad is found again by its instance.
void VirtualPad::Unplug()
{
    if (!attached) {
        return;
    }
    // Cleared first, so the destructor does nothing after an explicit Unplug.
    attached = false;
    SDL_JoystickClose(joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}
