#include "Steering.h"

#include "assets/GameRules.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// How far a held key walks or turns the player in one frame of the game's.
constexpr float frameMove = GameRules::walkPerUpdate * GameRules::playerUpdatesPerFrame;
constexpr float frameTurn = GameRules::turnPerUpdate * GameRules::playerUpdatesPerFrame;

// Of a key and its opposite, at most one is held: +1, -1 or 0.
float Hold(bool positive, bool negative)
{
    return positive ? 1.0f : negative ? -1.0f : 0.0f;
}

} // namespace

float AngleTo(const glm::vec2& heading, const glm::vec2& wanted)
{
    const float cross = heading.x * wanted.y - heading.y * wanted.x;
    return std::atan2(cross, glm::dot(heading, wanted));
}

void TurnTowards(const Pose& pose, const glm::vec2& wanted, PlayerCommand& command)
{
    const float error = AngleTo(pose.heading, wanted);
    command.turn = Hold(error > frameTurn / 2, error < -frameTurn / 2);
}

void StepBy(const Pose& pose, const glm::vec2& offset, PlayerCommand& command)
{
    const glm::vec2 right(pose.heading.y, -pose.heading.x);
    const float ahead = glm::dot(offset, pose.heading);
    const float aside = glm::dot(offset, right);
    command.walk = Hold(ahead > frameMove / 2, ahead < -frameMove / 2);
    command.step = Hold(aside > frameMove / 2, aside < -frameMove / 2);
}

void WalkAlong(const Pose& pose, const glm::vec2& from, const glm::vec2& to, PlayerCommand& command)
{
    const glm::vec2 line = to - from;
    const float length = glm::length(line);
    if (length < 1e-6f) {
        StepBy(pose, to - pose.eye, command);
        return;
    }
    const glm::vec2 along = line / length;
    const glm::vec2 fromEye = pose.eye - from;
    const glm::vec2 offLine = fromEye - along * glm::dot(fromEye, along);
    // Ahead by at most one frame's move, so a far target does not pull the player off the line.
    const float remaining = std::clamp(glm::dot(to - pose.eye, along), -frameMove, frameMove);
    StepBy(pose, along * remaining - offLine, command);
}

bool IsAt(const Pose& pose, const glm::vec2& point)
{
    return glm::length(point - pose.eye) <= frameMove;
}

bool Walking(const PlayerCommand& command)
{
    return command.walk != 0.0f || command.step != 0.0f;
}
