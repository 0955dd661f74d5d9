#pragma once

#include "sound/Mixer.h"
#include "sound/SoundDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// How the mixer runs: its rate and the frames it mixes per call of the device. A short buffer hears a key
// sooner; a browser needs a longer one (and a power of two).
struct SoundFormat {
    int rate = 44100;
    int frames = 512;
};

// The default audio output through SDL: float stereo at the mixer's rate, which SDL converts to whatever
// the device takes. The mixer runs in SDL's audio thread; commands reach it under the device's lock.
class SdlSoundDevice final : public SoundDevice {
public:
    // Starts SDL's audio on its own (the rest of SDL is not touched), reads every clip from the data
    // folder and opens the device; null with the reason in `error` if any of that fails, SDL's audio
    // then shut again.
    static std::unique_ptr<SdlSoundDevice> Open(const SoundFormat& format, std::string& error);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Apply(const SoundCommands& commands) override;
    void SetMuted(bool muted) override;
    void Freeze() override;
    std::uint64_t FramesPlayed() const override { return framesPlayed.load(); }
    // The wall clock in milliseconds since 1970 as the device was opened: its first sample's time.
    double OpenedAt() const { return openedAt; }

private:
    SdlSoundDevice(std::vector<SoundClip> clips, int rate) : mixer(std::move(clips), rate) {}
    static void Fill(void* self, std::uint8_t* stream, int length);

    Mixer mixer;
    std::uint32_t device = 0;
    bool frozen = false;
    std::atomic<std::uint64_t> framesPlayed{0};
    double openedAt = 0.0;
};
