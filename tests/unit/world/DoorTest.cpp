// A door standing closed, and opening once a key has reached it.

#include "PiecesFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(Pieces, ClosedDoorIsDrawnUnchangedEveryUpdate)
{
    auto door = StandingDoor('B', 3.5f, 2.5f);
    // A copy of the matrix, so the comparison below would notice even a tiny drift.
    const glm::mat4 placed = door->transform->worldTransform;
    for (int update = 0; update < 5; ++update) {
        UpdateAndDraw(*door, renderer);
    }
    EXPECT_EQ(door->transform->worldTransform, placed);
    EXPECT_FLOAT_EQ(door->openProgress, 1.0f);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 5u);
}

// Pins the door's opening: 0.9 of its size and 0.1 radian a step, then 1000 units away a step.
TEST_F(Pieces, OpeningDoorShrinksAndTurnsFor51UpdatesThenKeepsMovingAway)
{
    // openProgress is the share of the size that remains: it starts at 1 and falls by a tenth of
    // itself a step.
    auto door = StandingDoor('A', 3.5f, 2.5f);
    door->opening = true;
    const glm::mat4 shrinkAndTurn =
        glm::scale(glm::mat4(1.0f), glm::vec3(0.9f)) * glm::rotate(glm::mat4(1.0f), 0.1f, glm::vec3(0, 1, 1));
    glm::mat4 expected = door->transform->localTransform;
    // 0.9 to the 50th is about 0.00515, just above the 0.005 where opening ends, so the 51st
    // update is the one that crosses it.
    for (int update = 1; update <= 50; ++update) {
        UpdateAndDraw(*door, renderer);
        expected = expected * shrinkAndTurn;
        ASSERT_TRUE(door->opening) << "update " << update;
        ASSERT_GE(door->openProgress, 0.005f) << "update " << update;
    }
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-5f);
    // Shrinking and turning happen about the door's own centre, which therefore stays in place.
    EXPECT_EQ(door->transform->WorldPosition(), glm::vec3(3.5f, 2.5f, 0.5f));
    // The box shrinks with the door: its diagonal is the cube's times the remaining size.
    const float diagonal = glm::length(door->GetBoundingBox()->maxCorner->WorldPosition() -
                                       door->GetBoundingBox()->minCorner->WorldPosition());
    // Turning keeps lengths, so only the shrinking changes the unit cube's diagonal of sqrt(3).
    EXPECT_NEAR(diagonal, std::sqrt(3.0f) * door->openProgress, 1e-5f);

    UpdateAndDraw(*door, renderer);
    EXPECT_LT(door->openProgress, 0.005f);
    EXPECT_FALSE(door->opening);
    // The update that ends the opening also makes the first move away. The move is applied in the
    // door's shrunken space, so 1000 units come to about 1000 * 0.00464 = 4.64 in the world.
    const glm::mat4 away = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -1000.0f));
    expected = expected * shrinkAndTurn * away;
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-4f);
    const float firstStep = glm::length(door->transform->WorldPosition() - glm::vec3(3.5f, 2.5f, 0.5f));
    EXPECT_NEAR(firstStep, 1000.0f * door->openProgress, 1e-3f);

    // No more shrinking or turning from here on, so each step is as long as the first and the
    // distance doubles.
    UpdateAndDraw(*door, renderer);
    expected = expected * away;
    ExpectMatrixNear(door->transform->localTransform, expected, 1e-4f);
    EXPECT_NEAR(glm::length(door->transform->WorldPosition() - glm::vec3(3.5f, 2.5f, 0.5f)), 2.0f * firstStep, 1e-3f);
    EXPECT_TRUE(door->IsSolid());
    // Fifty opening updates, the one that ends it and one more: a draw for each, even for the door
    // that has moved away.
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 52u);
}

} // namespace
