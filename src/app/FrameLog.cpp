#include "app/FrameLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

FrameLog::FrameLog()
{
    const char* setting = std::getenv("MAZE_FRAME_LOG");
    enabled = setting != nullptr && std::strcmp(setting, "1") == 0;
}

void FrameLog::FrameShown()
{
    if (!enabled) {
        return;
    }
    ++frames;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double milliseconds = std::chrono::duration<double, std::milli>(now).count();
    std::fprintf(stderr, "frame %lld %.3f\n", frames, milliseconds);
    std::fflush(stderr);
}
