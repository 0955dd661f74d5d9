// The sound's costs: one call of the device's callback mixing eight voices of the shipped sounds, at the
// desktop's and the page's buffer sizes; and how long a sound started by the game waits for its first
// sample to reach the output, through SDL's disk driver (the device every machine has).

#include "sound/Mixer.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundClipFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 44100;

std::vector<SoundClip> ShippedClips()
{
    std::vector<SoundClip> clips(soundCount);
    for (std::size_t id = 0; id < soundCount; ++id) {
        std::string error;
        ReadSoundClip(std::string(MAZE_DATA_DIR) + "/" + soundFiles[id], rate, clips[id], error);
    }
    return clips;
}

// Eight voices as a busy moment of the game has them: the hum and a grinding door, footsteps, a chime,
// a clink, a bump, a landing and the fanfare, each placed apart and looped so none ends during the run.
void MixEightVoices(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0));
    Mixer mixer(ShippedClips(), rate);
    const SoundId sounds[] = {SoundId::Hum,   SoundId::Grind, SoundId::StepLeft, SoundId::Chime,
                              SoundId::Clink, SoundId::Bump,  SoundId::Land,     SoundId::Fanfare};
    int voice = 0;
    for (SoundId sound : sounds) {
        ++voice;
        mixer.Apply({SoundCommand::Action::Start, voice, sound, 0.3f, voice / 4.0f - 1.0f, true});
    }
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (auto _ : state) {
        mixer.Mix(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
        // A voice's place changes every frame of the game, about every callback.
        mixer.Apply({SoundCommand::Action::Follow, 2, SoundId::Grind, 0.4f, out[0] > 0.0f ? 0.2f : -0.2f});
    }
    state.counters["voices"] = mixer.Playing();
    state.counters["budget_us"] = 1e6 * frames / rate;  // the time the callback's buffer lasts
}
BENCHMARK(MixEightVoices)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

// From handing a chime to the device to its first sample written out: SDL's disk driver writes each
// buffer as soon as it is mixed, so this is the wait for the next callback plus the callback itself.
// The starts come at phases spread over the buffer's period, as frames do.
void StartToFirstSample(benchmark::State& state)
{
    chdir(MAZE_DATA_DIR);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    std::string error;
    std::unique_ptr<SdlSoundDevice> device = SdlSoundDevice::Open(SoundFormat{}, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    double worst = 0.0;
    int voice = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * (voice % 7)));
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t before = device->FramesPlayed();
        device->Apply({{SoundCommand::Action::Start, ++voice, SoundId::Chime, 0.5f, 0.0f, false}});
        while (device->FramesPlayed() == before) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, waited);
        state.SetIterationTime(waited);
    }
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(StartToFirstSample)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
