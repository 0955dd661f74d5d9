#pragma once

#include "world/PlayerCommand.h"

class Platform;

// The controls the player holds, read into a command at each of the player's updates: today the
// keyboard's walking, stepping and turning keys.
class Controls final : public CommandSource {
public:
    // Reads the keys from `platform`, which outlives the controls.
    explicit Controls(Platform& platform) : platform(platform) {}

    PlayerCommand NextCommand() override;

private:
    Platform& platform;
};

// The command the held keys give: W or S walks, D or A steps, the Right or Left arrow turns; of two
// opposite keys held together, W, D and Right win.
PlayerCommand CommandFromKeys(Platform& platform);
