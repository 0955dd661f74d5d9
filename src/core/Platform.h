#pragma once

#include "core/GameClock.h"

#include <cstdint>

// The keys the player steers with, by the game's own names.
enum class GameKey { W, A, S, D, Left, Right };

// A host's clock, keyboard and mouse mode. The game reads them only through here, so tests can drive the
// player and the key rules with a scripted clock and scripted key states.
class Platform : public GameClock {
public:
    // Milliseconds since the windowing library started (or whatever the host's game clock stands for).
    uint32_t GetTicks() override = 0;
    // Whether `key` is held now.
    virtual bool IsKeyHeld(GameKey key) = 0;
    // Whether the mouse is in relative mode, so its motion turns the view.
    virtual bool IsRelativeMouseMode() = 0;
};
