#pragma once

#include "sound/SoundCommand.h"

#include <cstdint>

// Where the mixed sound goes: an audio device, or nowhere. The game's rules never ask it anything.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void Apply(const SoundCommands& commands) = 0;
    virtual void SetMuted(bool muted) = 0;
    // The process is about to end at once: from now on nothing more is played or touched, so the ending
    // cannot race the device's thread.
    virtual void Freeze() = 0;
    // How many stereo frames have been handed to the device so far: the place in what it played where a
    // voice started now begins.
    virtual std::uint64_t FramesPlayed() const = 0;
};

// No device: the game plays silently.
class SilentSoundDevice final : public SoundDevice {
public:
    void Apply(const SoundCommands&) override {}
    void SetMuted(bool) override {}
    void Freeze() override {}
    std::uint64_t FramesPlayed() const override { return 0; }
};
