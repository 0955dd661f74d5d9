#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstdint>

// The game's view of time, the keyboard and the mouse mode. The game reads both only through here, so tests can drive
// the player and the key rules with a scripted clock and scripted key states.
class Platform {
public:
    virtual ~Platform() = default;
    // Milliseconds since the windowing library started (SDL_GetTicks).
    virtual uint32_t GetTicks() = 0;
    // Whether the key with this scancode is held now (its SDL_GetKeyboardState byte is non-zero).
    virtual bool IsKeyHeld(SDL_Scancode scancode) = 0;
    // Whether the mouse is in relative mode (SDL_GetRelativeMouseMode), so its motion turns the view.
    virtual bool IsRelativeMouseMode() = 0;
};

// The platform in use: SDL's unless a test installed its own.
Platform& GetPlatform();

// Installs a platform (tests only); nullptr restores SDL's.
void SetPlatform(Platform* platform);
