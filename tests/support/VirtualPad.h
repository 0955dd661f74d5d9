#pragma once

// A game controller without hardware: SDL's virtual joystick laid out as a standard pad, so its axes
// and buttons are SDL_GameControllerAxis and SDL_GameControllerButton. Needs SDL's joystick subsystem;
// what it is set to reaches SDL's state and queue at the next pump of events.

#include <SDL2/SDL.h>

class VirtualPad {
public:
    // Plugs the pad in; `attached` tells whether SDL took it.
    VirtualPad();
    // Unplugs it, unless Unplug did already.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Holds `axis` at `value` (-32768..32767; sticks point right and down for positive values).
    void Axis(SDL_GameControllerAxis axis, Sint16 value);
    // Presses or lets go of `button`.
    void Button(SDL_GameControllerButton button, bool down);
    void Unplug();

    bool attached = false;

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;
};
