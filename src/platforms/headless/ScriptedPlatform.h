#pragma once

// A clock, keyboard and mouse mode set by hand, handed to the game in place of the real ones: the tests
// and the autoplayer script the game through it.

#include "core/Platform.h"

#include <array>
#include <cstddef>

class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform() = default;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    uint32_t GetTicks() override { return ticks; }
    bool IsKeyHeld(GameKey key) override { return held[Index(key)]; }
    bool IsRelativeMouseMode() override { return relativeMouseMode; }

    // Holds `key` down until it is released.
    void Hold(GameKey key) { held[Index(key)] = true; }
    // Lets `key` go.
    void Release(GameKey key) { held[Index(key)] = false; }
    // Lets every key go.
    void ReleaseAll() { held.fill(false); }

    uint32_t ticks = 0;
    bool relativeMouseMode = true;

private:
    // Trap: GameKey has no count of its own; Right must stay its last key, or this must follow the new one.
    static constexpr std::size_t keyCount = static_cast<std::size_t>(GameKey::Right) + 1;

    // The slot of `key` in `held`.
    static std::size_t Index(GameKey key) { return static_cast<std::size_t>(key); }

    std::array<bool, keyCount> held{};  // whether each key is down, by its GameKey value
};
