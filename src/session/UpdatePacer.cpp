/*
 * Turns elapsed time into whole updates by moving a due time forward one update's length for each
 * one handed out.
 */
#include "session/UpdatePacer.h"

#include "session/UpdateClock.h"

#include <cmath>

void UpdatePacer::Start(double now)
{
    due = now;
    count = 0;
}

void UpdatePacer::Resume(double now)
{
    due = now;
}

int UpdatePacer::UpdatesDue(double now)
{
    if (now - due > catchUpMs) {
        due = now - catchUpMs;
    }
    const double ahead = now + updateMs / 4 - due;
    if (ahead < 0) {
        return 0;
    }
    // Exactly 250 ms behind: 254.17 / 16.67 is 15.25, so 16 updates run.
    const int updates = static_cast<int>(std::floor(ahead / updateMs)) + 1;
    due += updates * updateMs;
    count += updates;
    return updates;
}

uint32_t UpdatePacer::GameTicks() const
{
    return UpdateClock::TicksAfter(count);
}
