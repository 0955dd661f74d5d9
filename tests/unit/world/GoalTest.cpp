// The goal winning when the player touches it, and pieces outside a map.

#include "PiecesFixture.h"
#include "WithPlayerFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(WithPlayer, GoalWinsOnlyWhenThePlayerTouchesIt)
{
    Goal far(&cube, &level);
    far.transform->Translate(glm::vec3(3.0f, 1.5f, 0.5f));
    Goal near(&cube, &level);
    near.transform->Translate(glm::vec3(2.0f, 1.5f, 0.5f));

    UpdateAndDraw(far, renderer);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);  // not reached: only drawn

    level.AddObject(player.get());
    ConsoleCapture capture;
    EXPECT_EQ(UpdateAndDraw(near, renderer), Outcome::Won);
    EXPECT_EQ(capture.Text(), "");  // the application prints the congratulation, not the goal
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);  // the winning frame draws no goal
}

TEST_F(WithPlayer, GoalIgnoresATouchingPlayerNotYetInTheMap)
{
    Goal near(&cube, &level);
    near.transform->Translate(glm::vec3(2.0f, 1.5f, 0.5f));
    ASSERT_TRUE(near.Intersects(*player));
    EXPECT_EQ(UpdateAndDraw(near, renderer), Outcome::Running);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
}

TEST_F(Pieces, KeyOrGoalWithoutAMapOnlyAnimatesAndDraws)
{
    auto key = LyingKey('a', 1.5f, 1.5f, nullptr);
    UpdateAndDraw(*key, renderer);
    Goal goal(&cube, nullptr);
    UpdateAndDraw(goal, renderer);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 2u);
}

} // namespace
