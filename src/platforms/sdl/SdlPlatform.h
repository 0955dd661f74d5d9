#pragma once

#include "core/Platform.h"

// The platform of the real game: SDL's clock, keyboard state and mouse mode.
class SdlPlatform final : public Platform {
public:
    // SDL_GetTicks.
    uint32_t GetTicks() override;
    // Whether the key's SDL_GetKeyboardState byte is non-zero.
    bool IsKeyHeld(GameKey key) override;
    // SDL_GetRelativeMouseMode.
    bool IsRelativeMouseMode() override;
};
