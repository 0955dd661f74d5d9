// Choosing keys like a player: which arrow turns towards a direction, which walking keys close an offset
// seen from the player's own heading, and how a walk along a line pulls back onto it. Each held key is the
// command's full amount one way (+1 or -1).

#include "Steering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const glm::vec2 east(1.0f, 0.0f);
const glm::vec2 north(0.0f, 1.0f);

TEST(AutoplaySteering, TurnsTheShorterWayAndStopsWithinHalfAFramesTurn)
{
    PlayerCommand command;
    TurnTowards({{0, 0}, east}, north, command);  // +y is a quarter turn to the left
    EXPECT_EQ(command.turn, 1.0f);
    TurnTowards({{0, 0}, east}, -north, command);
    EXPECT_EQ(command.turn, -1.0f);
    TurnTowards({{0, 0}, east}, glm::vec2(std::cos(0.02f), std::sin(0.02f)), command);
    EXPECT_EQ(command.turn, 0.0f);
}

struct StepCase {
    glm::vec2 heading;
    glm::vec2 offset;
    float walk, step;  // W +1, S -1; D +1, A -1
};

class AutoplayStep : public testing::TestWithParam<StepCase> {};

TEST_P(AutoplayStep, HoldsTheKeysOfTheOffsetInThePlayersFrame)
{
    PlayerCommand command;
    StepBy({{0, 0}, GetParam().heading}, GetParam().offset, command);
    EXPECT_EQ(command.walk, GetParam().walk);
    EXPECT_EQ(command.step, GetParam().step);
    EXPECT_EQ(command.turn, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, AutoplayStep,
    testing::Values(StepCase{east, {1, 0}, 1, 0},                 // ahead
                    StepCase{east, {0, 1}, 0, -1},                // +y is to the left when facing east
                    StepCase{north, {1, -1}, -1, 1},              // facing north: east is right
                    StepCase{east, {0.02f, -0.02f}, 0, 0}));      // under half a frame's move

TEST(AutoplaySteering, WalkAlongGoesAheadAndBackOntoTheLine)
{
    PlayerCommand command;
    WalkAlong({{1.5f, 1.8f}, east}, {1.5f, 1.5f}, {5.5f, 1.5f}, command);  // 0.3 left of the line
    EXPECT_EQ(command.walk, 1.0f);
    EXPECT_EQ(command.step, 1.0f);
    WalkAlong({{1.5f, 1.5f}, east}, {1.5f, 1.5f}, {5.5f, 1.5f}, command);  // on it: straight ahead only
    EXPECT_EQ(command.walk, 1.0f);
    EXPECT_EQ(command.step, 0.0f);
    EXPECT_TRUE(IsAt({{5.47f, 1.5f}, east}, {5.5f, 1.5f}));
    EXPECT_FALSE(IsAt({{5.4f, 1.5f}, east}, {5.5f, 1.5f}));
}

} // namespace
