/*
 * Prints a running number and the wall-clock time in milliseconds to stderr for each shown frame,
 * and does nothing at all when disabled.
 */
#include "app/FrameLog.h"

#include "app/EnvironmentFlag.h"

#include <chrono>
#include <cstdio>

FrameLog::FrameLog() : enabled(EnvironmentFlag("MAZE_FRAME_LOG")) {}

void FrameLog::FrameShown()
{
    if (!enabled) {
        return;
    }
    ++frames;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double milliseconds = std::chrono::duration<double, std::milli>(now).count();
    std::fprintf(stderr, "frame %lld %.3f\n", frames, milliseconds);
    // Pushes each line out before the next frame starts.
    std::fflush(stderr);
}
