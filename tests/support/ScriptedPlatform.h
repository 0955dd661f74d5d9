#pragma once

// A clock, keyboard and mouse mode that tests set by hand, handed to the game in place of SDL's.

#include "core/Platform.h"

#include <set>

class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform() = default;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    uint32_t GetTicks() override { return ticks; }
    bool IsKeyHeld(GameKey key) override { return held.count(key) != 0; }
    bool IsRelativeMouseMode() override { return relativeMouseMode; }

    void Hold(GameKey key) { held.insert(key); }
    void Release(GameKey key) { held.erase(key); }
    void ReleaseAll() { held.clear(); }

    uint32_t ticks = 0;
    std::set<GameKey> held;
    bool relativeMouseMode = true;
};
