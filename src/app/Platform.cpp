/*
 * Answers clock, keyboard and mouse-mode queries through one replaceable global pointer, which
 * starts at the SDL version and is never null.
 */
#include "app/Platform.h"

#include <SDL2/SDL.h>

namespace {

class SdlPlatform final : public Platform {
public:
    uint32_t GetTicks() override { return SDL_GetTicks(); }

    bool IsKeyHeld(SDL_Scancode scancode) override
    {
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        // SDL's array holds count entries, so a scancode outside it reads as not held.
        return scancode >= 0 && scancode < count && state[scancode] != 0;
    }

    bool IsRelativeMouseMode() override { return SDL_GetRelativeMouseMode() == SDL_TRUE; }
};

SdlPlatform sdlPlatform;
// Not owned: an installed platform must stay alive until it is replaced.
Platform* current = &sdlPlatform;

} // namespace

Platform& GetPlatform()
{
    return *current;
}

void SetPlatform(Platform* platform)
{
    current = platform != nullptr ? platform : &sdlPlatform;
}
