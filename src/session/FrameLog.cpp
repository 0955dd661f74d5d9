/*
 * Numbers and timestamps the frames shown; the flag is read once, at construction, so a disabled
 * log returns before counting or formatting anything.
 */
#include "session/FrameLog.h"

#include "core/EnvironmentFlag.h"
#include "core/Console.h"

#include <chrono>

FrameLog::FrameLog() : enabled(EnvironmentFlag("MAZE_FRAME_LOG")) {}

void FrameLog::FrameShown()
{
    if (!enabled) {
        return;
    }
    ++frames;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double milliseconds = std::chrono::duration<double, std::milli>(now).count();
    DiagnosticWrite(Format("frame %lld %.3f\n", frames, milliseconds));
}
