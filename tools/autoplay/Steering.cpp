#include "Steering.h"

#include "assets/GameRules.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// How far a held key walks or turns the player in one frame of the game's.
constexpr float frameMove = GameRules::walkPerUpdate * GameRules::playerUpdatesPerFrame;
constexpr float frameTurn = GameRules::turnPerUpdate * GameRules::playerUpdatesPerFrame;

} // namespace

float AngleTo(const glm::vec2& heading, const glm::vec2& wanted)
{
    const float cross = heading.x * wanted.y - heading.y * wanted.x;
    return std::atan2(cross, glm::dot(heading, wanted));
}

void TurnTowards(const Pose& pose, const glm::vec2& wanted, HeldKeys& keys)
{
    const float error = AngleTo(pose.heading, wanted);
    keys.turnLeft = error > frameTurn / 2;
    keys.turnRight = error < -frameTurn / 2;
}

void StepBy(const Pose& pose, const glm::vec2& offset, HeldKeys& keys)
{
    const glm::vec2 right(pose.heading.y, -pose.heading.x);
    const float ahead = glm::dot(offset, pose.heading);
    const float aside = glm::dot(offset, right);
    keys.forward = ahead > frameMove / 2;
    keys.back = ahead < -frameMove / 2;
    keys.right = aside > frameMove / 2;
    keys.left = aside < -frameMove / 2;
}

void WalkAlong(const Pose& pose, const glm::vec2& from, const glm::vec2& to, HeldKeys& keys)
{
    const glm::vec2 line = to - from;
    const float length = glm::length(line);
    if (length < 1e-6f) {
        StepBy(pose, to - pose.eye, keys);
        return;
    }
    const glm::vec2 along = line / length;
    const glm::vec2 fromEye = pose.eye - from;
    const glm::vec2 offLine = fromEye - along * glm::dot(fromEye, along);
    // Ahead by at most one frame's move, so a far target does not pull the player off the line.
    const float remaining = std::clamp(glm::dot(to - pose.eye, along), -frameMove, frameMove);
    StepBy(pose, along * remaining - offLine, keys);
}

bool IsAt(const Pose& pose, const glm::vec2& point)
{
    return glm::length(point - pose.eye) <= frameMove;
}

bool Walking(const HeldKeys& keys)
{
    return keys.forward || keys.back || keys.left || keys.right;
}
