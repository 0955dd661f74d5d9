#pragma once

#include "sound/SoundCues.h"
#include "sound/SoundDevice.h"

#include <memory>

struct SoundFormat;

// The sound as a host drives it: the cues decide, the device plays. With MAZE_SOUND_LOG=1 each started
// sound is noted on standard error as "sound NAME T F": T the wall clock in milliseconds since 1970, as
// the frame log has it, and F the frames the device had played by then, where the sound begins in a
// recording of the output. "sound open T" notes when the device opened. A test lines the recording up
// with the game by them.
class GameSound {
public:
    explicit GameSound(std::unique_ptr<SoundDevice> device);

    void StartLevel(const glm::vec3& goal, const Listener& listener);
    void Hear(const FrameEvents& events, const Listener& listener, double seconds);
    void EndLevel();
    void SetMuted(bool muted);
    // The process ends now: see SoundDevice::Freeze.
    void Freeze();

private:
    void Play(const SoundCommands& commands);

    std::unique_ptr<SoundDevice> device;
    SoundCues cues;
    bool muted = false;
    bool log = false;
};

// The default audio device, or silence: on any failure (no audio at all, no device that opens, a sound
// file missing or broken) the game plays silently and one line on standard error says why.
std::unique_ptr<GameSound> OpenGameSound(const SoundFormat& format);
