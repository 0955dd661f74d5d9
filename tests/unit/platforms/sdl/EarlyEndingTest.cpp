// How the desktop program ends when its loop stops early, without a window: the win's exact line and
// status, a frame's failure as it was handed back, and nothing for a loop that goes on or quits.

#include "support/GameHarness.h"
#include "support/MapTexts.h"

#include "platforms/sdl/MainLoop.h"

#include <gtest/gtest.h>

namespace {

TEST(EarlyEnding, TheWinPrintsTheCongratulationAndEndsWithZero)
{
    GameHarness game(CorridorMap("S00G"));
    game.platform.Hold(GameKey::W);
    ASSERT_TRUE(game.FramesUntil([&] { return game.map().won; }, 300));
    const std::optional<Failure> ending = EarlyEnding(Outcome::Won);
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->message, "Congratulations! You successfully completed the maze!\n");
    EXPECT_EQ(ending->status, 0);
}

TEST(EarlyEnding, AFailedFrameEndsWithItsFailureAndOtherStepsWithNothing)
{
    const std::optional<Failure> failed = EarlyEnding(Outcome(Failure{"broken\n", 1}));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->message, "broken\n");
    EXPECT_EQ(failed->status, 1);
    EXPECT_EQ(EarlyEnding(Outcome::Running), std::nullopt);
    EXPECT_EQ(EarlyEnding(Outcome::Quit), std::nullopt);
}

} // namespace
