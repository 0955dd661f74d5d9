#pragma once

#include "app/SdlPlatform.h"
#include "core/Platform.h"

// The platform of the game in a browser: SDL's clock and keyboard; the mouse turns the view only while the
// page holds the pointer lock (SDL keeps its relative mode on while the browser has given the mouse back).
class WebPlatform final : public Platform {
public:
    uint32_t GetTicks() override { return sdl.GetTicks(); }
    bool IsKeyHeld(GameKey key) override { return sdl.IsKeyHeld(key); }
    // Whether the canvas holds the pointer lock.
    bool IsRelativeMouseMode() override;

private:
    SdlPlatform sdl;
};
