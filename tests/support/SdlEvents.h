#pragma once

// SDL events made by hand, as SDL's queue would hand them to the game's loop.

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

// A key's event, pressed (`down`) or released.
inline SDL_Event KeyEvent(SDL_Keycode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

// A pad button's event, pressed (`down`) or released.
inline SDL_Event ButtonEvent(SDL_GameControllerButton button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// The mouse moved by (xrel, yrel) pixels.
inline SDL_Event MouseEvent(int xrel, int yrel)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}
