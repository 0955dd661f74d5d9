#pragma once

#include "sound/SoundId.h"

#include <vector>

// One change to what is heard, from the cues to the mixer. A voice is one clip playing; the cues number
// their voices themselves, so they can move or stop one later without asking the mixer anything back.
struct SoundCommand {
    enum class Action {
        Start,   // play `sound` as voice `voice`, looped or once, at `gain` and `pan`
        Follow,  // voice `voice` changes to `gain` and `pan` (its source or the listener moved)
        Stop,    // voice `voice` fades out
    };

    Action action = Action::Start;
    int voice = 0;
    SoundId sound = SoundId::StepLeft;
    float gain = 1.0f;  // 0 silent, 1 the clip as made
    float pan = 0.0f;   // -1 all left, 0 centre, 1 all right
    bool loop = false;

    bool operator==(const SoundCommand&) const = default;
};

using SoundCommands = std::vector<SoundCommand>;
