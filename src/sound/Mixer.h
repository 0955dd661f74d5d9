#pragma once

#include "sound/SoundCommand.h"

#include <array>
#include <vector>

// One clip ready to mix: mono samples in [-1, 1] at the mixer's rate.
struct SoundClip {
    std::vector<float> samples;
};

// Mixes the playing voices into interleaved stereo: each voice's clip at its gain, panned at equal power.
// Gain and pan changes glide over a few milliseconds and a stopped voice fades out, so nothing clicks.
// Plain arithmetic on fixed storage: no allocation, no lock, no device; the device calls Mix from its
// own thread and applies the commands under its lock.
class Mixer {
public:
    static constexpr int voiceCount = 16;

    // The clips in SoundId order (a missing one plays as silence), at `rate` samples a second.
    Mixer(std::vector<SoundClip> clips, int rate);

    void Apply(const SoundCommand& command);
    void Apply(const SoundCommands& commands);
    // Muted, every voice plays on unheard, so unmuting finds the loops where they would be.
    void SetMuted(bool muted);
    // Writes `frames` stereo frames (2 * frames floats) into `out`, replacing what was there.
    void Mix(float* out, int frames);
    // How many voices play (a fading one counts until it is silent).
    int Playing() const;

private:
    struct Voice {
        int id = 0;  // 0: the slot is free
        const SoundClip* clip = nullptr;
        std::size_t position = 0;
        bool loop = false;
        bool stopping = false;
        float left = 0.0f, right = 0.0f;  // the channel gains now
        float targetLeft = 0.0f, targetRight = 0.0f;
    };

    Voice* Find(int id);
    Voice& FreeSlot();
    static void Aim(Voice& voice, float gain, float pan);
    void MixVoice(Voice& voice, float* out, int frames);

    std::vector<SoundClip> clips;
    std::array<Voice, voiceCount> voices{};
    int glideFrames;  // how long a change of gain takes
    float master = 1.0f;
    float targetMaster = 1.0f;
};
