#pragma once

#include <cmath>

// What the held controls ask of the player for one update, whatever device holds them: the keyboard, a
// pad, the touch screen or a program. Each amount is a fraction of what a held key gives (1 is the key's
// full amount; a device may ask for less, and for turning, more). Jump, crouch and dropping the key are
// one-shot actions (core/Action), not part of the command.
struct PlayerCommand {
    float walk = 0.0f;  // forward positive, back negative
    float step = 0.0f;  // to the right positive, to the left negative
    float turn = 0.0f;  // to the left (counter-clockwise seen from above) positive

    bool operator==(const PlayerCommand&) const = default;
};

// What two devices held at once ask for: on each axis the larger amount, the first's on a tie, so a pad
// at rest leaves the keys exactly as they are.
inline PlayerCommand Strongest(const PlayerCommand& first, const PlayerCommand& second)
{
    auto stronger = [](float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; };
    return {stronger(first.walk, second.walk), stronger(first.step, second.step), stronger(first.turn, second.turn)};
}

// Hands the player its command at each of its updates, read from the controls as they are held then.
class CommandSource {
public:
    virtual ~CommandSource() = default;
    virtual PlayerCommand NextCommand() = 0;
};
