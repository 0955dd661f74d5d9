#pragma once

#include "app/Gamepads.h"
#include "world/PlayerCommand.h"

#include <SDL2/SDL_events.h>

#include <vector>

class Platform;

// The controls the player holds, read into a command at each of the player's updates: the keyboard's
// walking, stepping and turning keys, the pads' sticks and d-pads, and any other device added (a touch
// screen). Of devices held at once, each axis follows the one pushed furthest, the keys first.
class Controls final : public CommandSource {
public:
    // Reads the keys from `platform`, which outlives the controls.
    explicit Controls(Platform& platform) : platform(platform) {}

    PlayerCommand NextCommand() override;
    // Offered every event from SDL's queue: pads arriving and leaving.
    void HandleSdlEvent(const SDL_Event& event) { pads.HandleSdlEvent(event); }
    // Adds the held controls of another device, which outlives these.
    void AddSource(CommandSource& source) { others.push_back(&source); }
    const Gamepads& Pads() const { return pads; }

private:
    Platform& platform;
    Gamepads pads;
    std::vector<CommandSource*> others;
};

// The command the held keys give: W or S walks, D or A steps, the Right or Left arrow turns; of two
// opposite keys held together, W, D and Right win.
PlayerCommand CommandFromKeys(Platform& platform);
