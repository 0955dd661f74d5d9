#pragma once

#include <cstdint>

// The clock the game's rules read (the wait before a key can be taken, the keys' bobbing), in milliseconds.
class GameClock {
public:
    virtual ~GameClock() = default;
    virtual uint32_t GetTicks() = 0;
    // An update of the game starts: a clock that stands for the updates run (a page's) moves on here; a
    // wall clock ignores it.
    virtual void UpdateBegins() {}
};
