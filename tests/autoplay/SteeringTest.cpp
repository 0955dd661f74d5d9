// Choosing keys like a player: which arrow turns towards a direction, which walking keys close an offset
// seen from the player's own heading, and how a walk along a line pulls back onto it.

#include "Steering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const glm::vec2 east(1.0f, 0.0f);
const glm::vec2 north(0.0f, 1.0f);

TEST(AutoplaySteering, TurnsTheShorterWayAndStopsWithinHalfAFramesTurn)
{
    HeldKeys keys;
    TurnTowards({{0, 0}, east}, north, keys);  // +y is a quarter turn to the left
    EXPECT_TRUE(keys.turnLeft);
    EXPECT_FALSE(keys.turnRight);
    TurnTowards({{0, 0}, east}, -north, keys);
    EXPECT_TRUE(keys.turnRight);
    EXPECT_FALSE(keys.turnLeft);
    TurnTowards({{0, 0}, east}, glm::vec2(std::cos(0.02f), std::sin(0.02f)), keys);
    EXPECT_FALSE(keys.turnLeft || keys.turnRight);
}

struct StepCase {
    glm::vec2 heading;
    glm::vec2 offset;
    bool forward, back, left, right;
};

class AutoplayStep : public testing::TestWithParam<StepCase> {};

TEST_P(AutoplayStep, HoldsTheKeysOfTheOffsetInThePlayersFrame)
{
    HeldKeys keys;
    StepBy({{0, 0}, GetParam().heading}, GetParam().offset, keys);
    EXPECT_EQ(keys.forward, GetParam().forward);
    EXPECT_EQ(keys.back, GetParam().back);
    EXPECT_EQ(keys.left, GetParam().left);
    EXPECT_EQ(keys.right, GetParam().right);
    EXPECT_FALSE(keys.turnLeft || keys.turnRight);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, AutoplayStep,
    testing::Values(StepCase{east, {1, 0}, true, false, false, false},    // ahead
                    StepCase{east, {0, 1}, false, false, true, false},    // +y is to the left when facing east
                    StepCase{north, {1, -1}, false, true, false, true},   // facing north: east is right
                    StepCase{east, {0.02f, -0.02f}, false, false, false, false}));  // under half a frame's move

TEST(AutoplaySteering, WalkAlongGoesAheadAndBackOntoTheLine)
{
    HeldKeys keys;
    WalkAlong({{1.5f, 1.8f}, east}, {1.5f, 1.5f}, {5.5f, 1.5f}, keys);  // 0.3 left of the line
    EXPECT_TRUE(keys.forward);
    EXPECT_TRUE(keys.right);
    WalkAlong({{1.5f, 1.5f}, east}, {1.5f, 1.5f}, {5.5f, 1.5f}, keys);  // on it: straight ahead only
    EXPECT_TRUE(keys.forward);
    EXPECT_FALSE(keys.left || keys.right);
    EXPECT_TRUE(IsAt({{5.47f, 1.5f}, east}, {5.5f, 1.5f}));
    EXPECT_FALSE(IsAt({{5.4f, 1.5f}, east}, {5.5f, 1.5f}));
}

} // namespace
