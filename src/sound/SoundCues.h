#pragma once

#include "sound/SoundCommand.h"
#include "sound/SoundPlacement.h"
#include "core/FrameEvent.h"

#include <glm/vec3.hpp>

#include <vector>

// What the player hears of the world, decided from what happened in it: footsteps at the pace of the walk,
// a jump and its landing, a chime for a key taken and a clink for one dropped, a door grinding where it
// stands for as long as it shrinks, a bump against walls (a few a second at most), the crystal humming
// where it stands, the maze's low drone all around, and a fanfare for the win. Placed sounds follow the
// listener as it moves and turns.
// Nothing here touches a device: each call answers with the changes for the mixer.
class SoundCues {
public:
    // A level starts: whatever the last one left playing stops, the crystal at `goal` hums and the drone
    // begins.
    SoundCommands StartLevel(const glm::vec3& goal, const Listener& listener);
    // One frame's events, with the listener as it stands after the frame and a steady clock in seconds.
    SoundCommands Hear(const FrameEvents& events, const Listener& listener, double seconds);
    // The level stops without a win: every looped voice stops.
    SoundCommands EndLevel();

    // How far the player walks between two footsteps, standing and crouched (world units).
    static constexpr float stride = 0.9f;
    static constexpr float crouchedStride = 0.5f;
    // How far a walk from standing still goes before its first footstep.
    static constexpr float firstStep = 0.09f;
    // The shortest time between two bumps (seconds).
    static constexpr double bumpInterval = 0.35;

private:
    struct Loop {
        int voice = 0;
        glm::vec3 where{0.0f};
        char letter = 0;
    };

    void HearOne(const FrameEvent& event, const Listener& listener, double seconds, SoundCommands& out);
    void Footfall(const FrameEvent& step, SoundCommands& out);
    void DoorGone(const FrameEvent& event, SoundCommands& out);
    void StopLoops(SoundCommands& out);
    int Start(SoundCommands& out, SoundId sound, float gain, float pan = 0.0f, bool loop = false);

    int nextVoice = 1;
    Loop hum;                  // voice 0 while the crystal is silent
    int drone = 0;             // the same for the maze's drone
    std::vector<Loop> doors;   // the doors grinding now
    float untilStep = firstStep;
    bool leftFoot = true;
    bool bumped = false;
    double lastBump = 0.0;
};
