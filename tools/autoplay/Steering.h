#pragma once

// How a person at the keyboard steers: turn with the arrows towards where they want to face, and walk
// or side-step with W, A, S and D towards where they want to be. Every held key moves the player a
// fixed amount per frame, so steering is a matter of choosing which keys to hold; the choice is handed
// to the game as the command those keys give (each amount -1, 0 or 1).

#include "GameSession.h"

#include <glm/vec2.hpp>

// Where the player stands and faces, seen from above.
struct Pose {
    glm::vec2 eye;      // world x and y
    glm::vec2 heading;  // unit view direction in the horizontal plane
};

// The signed angle from `heading` to `wanted`, positive to the left (counter-clockwise seen from above).
float AngleTo(const glm::vec2& heading, const glm::vec2& wanted);

// Holds an arrow when the heading is further from `wanted` than half a frame's turn.
void TurnTowards(const Pose& pose, const glm::vec2& wanted, PlayerCommand& command);

// Holds W/S and A/D to close `offset` (world x and y, from the eye to where the player should be) by
// about one frame's move, each key only while its share of the offset is more than half a frame's move.
void StepBy(const Pose& pose, const glm::vec2& offset, PlayerCommand& command);

// Walks along the line from `from` to `to`: ahead towards `to` and back onto the line when off it.
void WalkAlong(const Pose& pose, const glm::vec2& from, const glm::vec2& to, PlayerCommand& command);

// Whether the eye stands close enough to `point` to count as there.
bool IsAt(const Pose& pose, const glm::vec2& point);

// Whether any walking key is held.
bool Walking(const PlayerCommand& command);
