#pragma once

#include <cstdint>

// The keys the player steers with, by the game's own names.
enum class GameKey { W, A, S, D, Left, Right };

// The game's view of time, the keyboard and the mouse mode. The game reads them only through here, so tests can drive
// the player and the key rules with a scripted clock and scripted key states.
class Platform {
public:
    virtual ~Platform() = default;
    // Milliseconds since the windowing library started.
    virtual uint32_t GetTicks() = 0;
    // Whether `key` is held now.
    virtual bool IsKeyHeld(GameKey key) = 0;
    // Whether the mouse is in relative mode, so its motion turns the view.
    virtual bool IsRelativeMouseMode() = 0;
};
