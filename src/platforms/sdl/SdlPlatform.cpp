/*
 * Answers the game's questions about time, keys and mouse straight from SDL, keeping no state of
 * its own.
 */
#include "platforms/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

namespace {

// The scancode of each of the game's keys.
SDL_Scancode ScancodeOf(GameKey key)
{
    switch (key) {
    case GameKey::W: return SDL_SCANCODE_W;
    case GameKey::A: return SDL_SCANCODE_A;
    case GameKey::S: return SDL_SCANCODE_S;
    case GameKey::D: return SDL_SCANCODE_D;
    case GameKey::Left: return SDL_SCANCODE_LEFT;
    case GameKey::Right: return SDL_SCANCODE_RIGHT;
    }
    // Reached only by a value outside the cases above.
    return SDL_SCANCODE_UNKNOWN;
}

} // namespace

uint32_t SdlPlatform::GetTicks()
{
    return SDL_GetTicks();
}

bool SdlPlatform::IsKeyHeld(GameKey key)
{
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const SDL_Scancode scancode = ScancodeOf(key);
    // The array belongs to SDL and holds `count` entries, so the scancode is checked against both
    // ends before it is used as an index.
    return scancode >= 0 && scancode < count && state[scancode] != 0;
}

bool SdlPlatform::IsRelativeMouseMode()
{
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}
