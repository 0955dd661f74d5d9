// Where a sound is heard from: louder near, panned to its side of the way the listener faces, a little
// quieter from behind, from neither side when it is overhead or where the listener stands.

#include "sound/SoundPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundPlacement, GainAndPanFromTheListenersPlaceAndHeading)
{
    struct Case {
        const char* name;
        Listener listener;
        glm::vec3 where;
        float gain;
        float pan;
    };
    const glm::vec3 eye{2.0f, 3.0f, 0.5f};
    const Listener east{eye, {1.0f, 0.0f, 0.0f}};
    const Listener north{eye, {0.0f, 3.0f, -0.2f}};  // any length, tilted: only the horizontal counts
    const Case cases[] = {
        {"ahead, near", east, eye + glm::vec3(0.5f, 0.0f, 0.0f), 1.0f, 0.0f},
        {"ahead, four away", east, eye + glm::vec3(4.0f, 0.0f, 0.0f), 0.25f, 0.0f},
        {"behind, four away", east, eye + glm::vec3(-4.0f, 0.0f, 0.0f), 0.25f * 0.6f, 0.0f},
        {"left, two away", east, eye + glm::vec3(0.0f, 2.0f, 0.0f), 0.5f * 0.8f, -1.0f},
        {"right, two away", east, eye + glm::vec3(0.0f, -2.0f, 0.0f), 0.5f * 0.8f, 1.0f},
        {"facing north, east is right", north, eye + glm::vec3(2.0f, 0.0f, 0.0f), 0.5f * 0.8f, 1.0f},
        {"half left, ahead", east, eye + glm::vec3(2.0f, 2.0f, 0.0f), 0.35355f * 0.94142f, -0.70711f},
        {"overhead", east, eye + glm::vec3(0.0f, 0.0f, 3.0f), 1.0f / 3.0f, 0.0f},
        {"at the eye", east, eye, 1.0f, 0.0f},
        {"left and high", east, eye + glm::vec3(0.0f, 3.0f, 4.0f), 0.2f * 0.8f, -0.6f},
    };
    for (const Case& c : cases) {
        const Placement placement = PlaceSound(c.listener, c.where);
        EXPECT_NEAR(placement.gain, c.gain, 1e-4f) << c.name;
        EXPECT_NEAR(placement.pan, c.pan, 1e-4f) << c.name;
    }
}

} // namespace
