#pragma once

// A clock, keyboard and mouse mode that tests set by hand, installed for the lifetime of the object.

#include "app/Platform.h"

#include <set>

class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform() { SetPlatform(this); }
    ~ScriptedPlatform() override { SetPlatform(nullptr); }
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    uint32_t GetTicks() override { return ticks; }
    bool IsKeyHeld(SDL_Scancode scancode) override { return held.count(scancode) != 0; }
    bool IsRelativeMouseMode() override { return relativeMouseMode; }

    void Hold(SDL_Scancode scancode) { held.insert(scancode); }
    void Release(SDL_Scancode scancode) { held.erase(scancode); }
    void ReleaseAll() { held.clear(); }

    uint32_t ticks = 0;
    std::set<SDL_Scancode> held;
    bool relativeMouseMode = true;
};
