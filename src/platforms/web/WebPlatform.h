#pragma once

#include "platforms/sdl/SdlPlatform.h"
#include "core/Platform.h"

// The platform of the game in a browser: the game's own clock, SDL's keyboard; the mouse turns the view
// only while the page holds the pointer lock.
class WebPlatform final : public Platform {
public:
    // The time the game's updates stand for, from its start (set by the session before each frame):
    // every game, the first or the next in the page, counts its waits from its own start.
    uint32_t GetTicks() override { return ticks; }
    void SetTicks(uint32_t gameTicks) { ticks = gameTicks; }
    bool IsKeyHeld(GameKey key) override { return sdl.IsKeyHeld(key); }
    // Whether the canvas holds the pointer lock.
    bool IsRelativeMouseMode() override;

private:
    SdlPlatform sdl;
    uint32_t ticks = 0;
};
