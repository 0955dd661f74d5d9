#pragma once

#include "platforms/sdl/SdlPlatform.h"
#include "session/UpdateClock.h"
#include "core/Platform.h"

// The platform of the game in a browser: the game's own clock, SDL's keyboard; the mouse turns the view
// only while the page holds the pointer lock.
class WebPlatform final : public Platform {
public:
    // The time the game's updates stand for, from its start, each update reading its own: every game, the
    // first or the next in the page, counts its waits from its own start.
    uint32_t GetTicks() override { return clock.GetTicks(); }
    void UpdateBegins() override { clock.UpdateBegins(); }
    // A new game's clock starts at 0.
    void StartClock() { clock.Start(); }
    bool IsKeyHeld(GameKey key) override { return sdl.IsKeyHeld(key); }
    // Whether the canvas holds the pointer lock.
    bool IsRelativeMouseMode() override;

private:
    SdlPlatform sdl;
    UpdateClock clock;
};
