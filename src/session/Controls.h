#pragma once

#include "world/PlayerCommand.h"

#include <vector>

class Platform;

// The controls the player holds, read into a command at each of the player's updates: the keyboard's
// walking, stepping and turning keys, and every other device the host adds (the pads' sticks and d-pads,
// a touch screen). Of devices held at once, each axis follows the one pushed furthest: the keys first,
// then the others in the order they were added.
class Controls final : public CommandSource {
public:
    // Reads the keys from `platform`, which outlives the controls.
    explicit Controls(Platform& platform) : platform(platform) {}

    PlayerCommand NextCommand() override;
    // Adds the held controls of another device, which outlives these.
    void AddSource(CommandSource& source) { others.push_back(&source); }

private:
    Platform& platform;
    std::vector<CommandSource*> others;
};

// The command the held keys give: W or S walks, D or A steps, the Right or Left arrow turns; of two
// opposite keys held together, W, D and Right win.
PlayerCommand CommandFromKeys(Platform& platform);
