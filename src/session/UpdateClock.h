#pragma once

#include "core/GameClock.h"

#include <cstdint>

// The game's clock where a host paces the updates by its own clock (a page's): the time the updates run
// since the game's start stand for, at 60 a second. Each update reads its own time, however many one turn
// of the loop runs; an action between updates reads the time of the last update run.
class UpdateClock final : public GameClock {
public:
    static constexpr int updatesPerSecond = 60;

    // The time `updates` updates stand for, in milliseconds.
    static uint32_t TicksAfter(long long updates) { return static_cast<uint32_t>(updates * 1000 / updatesPerSecond); }

    // A new game: no update run, the clock at 0.
    void Start() { updates = 0; }
    uint32_t GetTicks() override { return TicksAfter(updates); }
    void UpdateBegins() override { ++updates; }

private:
    long long updates = 0;
};
