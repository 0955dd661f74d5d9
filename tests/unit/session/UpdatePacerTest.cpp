// The browser's pacing: 60 updates a second of the clock, whatever the frames' rate.

#include "session/UpdatePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// How many updates frames `interval` ms apart run, less the 60 a second their span calls for (the first
// frame runs the update of its own moment).
double UpdatesBeyondSixty(double interval, double seconds)
{
    UpdatePacer pacer;
    pacer.Start(1000.0);
    long long updates = 0;
    double last = 1000.0;
    for (double now = 1000.0; now < 1000.0 + seconds * 1000.0; now += interval) {
        updates += pacer.UpdatesDue(now);
        last = now;
    }
    return static_cast<double>(updates) - ((last - 1000.0) / UpdatePacer::updateMs + 1);
}

TEST(UpdatePacer, RunsSixtyUpdatesASecondAtAnyFrameRate)
{
    struct Case {
        double interval;  // ms between frames
        const char* display;
    };
    for (const Case& each : std::vector<Case>{{1000.0 / 60, "60 Hz"}, {1000.0 / 144, "144 Hz"},
                                             {1000.0 / 30, "30 Hz"}, {1000.0 / 59.94, "59.94 Hz"},
                                             {100.0, "10 frames a second"}}) {
        EXPECT_NEAR(UpdatesBeyondSixty(each.interval, 10.0), 0.0, 1.0) << each.display;
    }
}

// At the display's own rate, with the jitter frames come with, every frame runs exactly one update.
TEST(UpdatePacer, FramesAtSixtyWithJitterRunOneEach)
{
    UpdatePacer pacer;
    pacer.Start(0.0);
    double now = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        const double jitter = frame % 2 == 0 ? 1.5 : -1.5;
        ASSERT_EQ(pacer.UpdatesDue(now + jitter), 1) << "frame " << frame;
        now += 1000.0 / 60;
    }
}

TEST(UpdatePacer, AnEarlyFrameRunsNoneAndALateOneCatchesUp)
{
    UpdatePacer pacer;
    pacer.Start(0.0);
    EXPECT_EQ(pacer.UpdatesDue(0.0), 1);  // a game's first frame
    EXPECT_EQ(pacer.UpdatesDue(5.0), 0);
    EXPECT_EQ(pacer.UpdatesDue(50.0), 3);
    EXPECT_EQ(pacer.GameTicks(), 66u);
}

// A stalled tab catches up a quarter of a second at most; a pause, nothing at all.
TEST(UpdatePacer, CatchUpIsCappedAndAPauseIsNotCaughtUp)
{
    UpdatePacer pacer;
    pacer.Start(0.0);
    pacer.UpdatesDue(0.0);
    EXPECT_EQ(pacer.UpdatesDue(10000.0), 16);
    EXPECT_EQ(pacer.UpdatesDue(10000.0 + 1000.0 / 60), 1);
    pacer.Resume(20000.0);
    EXPECT_EQ(pacer.UpdatesDue(20000.0), 1);
    EXPECT_EQ(pacer.GameTicks(), 19u * 1000 / 60);
}

// Each game's clock counts from its own start.
TEST(UpdatePacer, ANewGameStartsItsClockAtZero)
{
    UpdatePacer pacer;
    pacer.Start(0.0);
    for (double now = 0.0; now < 5000.0; now += 1000.0 / 60) {
        pacer.UpdatesDue(now);
    }
    EXPECT_GT(pacer.GameTicks(), 4900u);
    pacer.Start(9000.0);
    EXPECT_EQ(pacer.GameTicks(), 0u);
    EXPECT_EQ(pacer.UpdatesDue(9000.0), 1);
    EXPECT_EQ(pacer.GameTicks(), 16u);
}

} // namespace
