/*
 * Checks how the program decides that it has a display, from the video driver asked for and the
 * one SDL came up on.
 */
#include "programs/desktop/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* chosen;   // SDL_VIDEODRIVER, nullptr when unset
    const char* current;  // the driver SDL came up on, nullptr when none
    bool real;
};

TEST(DisplayCheck, OnlyAnOffScreenDriverNobodyAskedForIsNoDisplay)
{
    // The off-screen drivers count only when chosen: "dummy" alone is no display, but "dummy"
    // asked for is. "x11" asked for counts even when no driver came up.
    const DisplayCase cases[] = {
        {nullptr, "x11", true},         {nullptr, "wayland", true},      {nullptr, "KMSDRM", true},
        {nullptr, "offscreen", false},  {nullptr, "dummy", false},       {nullptr, nullptr, false},
        {"", "offscreen", false},       {"offscreen", "offscreen", true}, {"dummy", "dummy", true},
        {"x11", nullptr, true},
    };
    for (const DisplayCase& c : cases) {
        EXPECT_EQ(IsRealDisplay(c.chosen, c.current), c.real)
            << "chosen " << (c.chosen ? c.chosen : "(unset)") << ", current " << (c.current ? c.current : "(none)");
    }
}

} // namespace
