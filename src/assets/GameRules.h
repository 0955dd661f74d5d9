#pragma once

// The game's rules that the map tools must follow too: the game, mapcheck and autoplay read them here, so
// a rule changed in the game cannot leave the tools behind.

#include <cctype>
#include <cstdint>

namespace GameRules {

// Printed when the player touches the goal; the game then ends with status 0.
inline constexpr const char* winMessage = "Congratulations! You successfully completed the maze!\n";

// Milliseconds after the start of the game, and after a drop, before a key can be picked up.
inline constexpr uint32_t pickupDelay = 3500;

// How many letters keys and doors have: 'a' to 'e', 'A' to 'E'.
inline constexpr int letterCount = 5;

// Whether a player touching a key takes it: not while carrying one, and only once more than the pickup
// delay has passed since the key's last drop (a key never dropped counts from the game's start, tick 0).
// The clock is unsigned, so a drop time ahead of the clock counts as long ago.
inline bool CanTakeKey(bool carrying, uint32_t now, uint32_t dropTime)
{
    return !carrying && now - dropTime > pickupDelay;
}

// How far a walking player on the ground moves per update, and how far the arrows turn the view per
// update (radians). The player updates twice a frame: once before the view goes up, once in the list.
inline constexpr float walkPerUpdate = 0.025f;
inline constexpr float turnPerUpdate = 0.025f;
inline constexpr int playerUpdatesPerFrame = 2;

// Whether a key of letter `key` opens a door of letter `door`: the same letter, ignoring case as the
// standard tolower sees it.
inline bool KeyOpensDoor(char key, char door)
{
    return std::tolower(static_cast<unsigned char>(key)) == std::tolower(static_cast<unsigned char>(door));
}

// The index of a key's or door's letter, 0 for 'a' and 'A' up to 4 for 'e' and 'E'.
inline int LetterIndex(char letter)
{
    return std::tolower(static_cast<unsigned char>(letter)) - 'a';
}

// Whether two boxes overlap on x, y and z, ends inclusive, each given by its two corners as they stand.
// The corners are not sorted: a box turned past its corners is inverted on that axis and can only overlap
// through one of its ends lying inside the other box's range.
template <typename Vec3>
bool CornersOverlap(const Vec3& firstMin, const Vec3& firstMax, const Vec3& secondMin, const Vec3& secondMax)
{
    for (int axis = 0; axis < 3; ++axis) {
        const auto low = firstMin[axis], high = firstMax[axis];
        const auto otherLow = secondMin[axis], otherHigh = secondMax[axis];
        if (!((low <= otherLow && otherLow <= high) || (low <= otherHigh && otherHigh <= high) ||
              (otherLow <= low && low <= otherHigh) || (otherLow <= high && high <= otherHigh))) {
            return false;
        }
    }
    return true;
}

} // namespace GameRules
