#include "sound/SdlSoundDevice.h"

#include "sound/SoundClipFile.h"
#include "sound/SoundId.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// While it lives, standard error goes nowhere. Without a sound card, the ALSA library writes a screenful
// of its own complaints there as the device fails to open; the game says why it is silent in one line.
class QuietStandardError {
public:
#if defined(__linux__)
    QuietStandardError()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }

private:
    int saved = -1;
#endif
};

std::string SdlError(const char* what)
{
    return std::string(what) + ": " + SDL_GetError();
}

} // namespace

std::unique_ptr<SdlSoundDevice> SdlSoundDevice::Open(const SoundFormat& format, std::string& error)
{
    [[maybe_unused]] QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SdlError("no audio");
        return nullptr;
    }
    std::vector<SoundClip> clips(soundCount);
    for (std::size_t id = 0; id < soundCount; ++id) {
        if (!ReadSoundClip(soundFiles[id], format.rate, clips[id], error)) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
    }
    std::unique_ptr<SdlSoundDevice> sound(new SdlSoundDevice(std::move(clips), format.rate));
    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(format.frames);
    wanted.callback = Fill;
    wanted.userdata = sound.get();
    // No changes allowed: SDL converts from this format to the device's, so the mixer never has to.
    SDL_AudioSpec obtained;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    sound->openedAt = std::chrono::duration<double, std::milli>(now).count();
    sound->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (sound->device == 0) {
        error = SdlError("the audio device cannot be opened");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(sound->device, 0);
    return sound;
}

SdlSoundDevice::~SdlSoundDevice()
{
    if (frozen) {
        SDL_UnlockAudioDevice(device);
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::Apply(const SoundCommands& commands)
{
    if (frozen || commands.empty()) {
        return;
    }
    SDL_LockAudioDevice(device);
    mixer.Apply(commands);
    SDL_UnlockAudioDevice(device);
}

void SdlSoundDevice::SetMuted(bool muted)
{
    if (frozen) {
        return;
    }
    SDL_LockAudioDevice(device);
    mixer.SetMuted(muted);
    SDL_UnlockAudioDevice(device);
}

// Holding the lock keeps SDL's thread out of the callback for good; the process ends before it is let go.
void SdlSoundDevice::Freeze()
{
    if (!frozen) {
        SDL_LockAudioDevice(device);
        frozen = true;
    }
}

void SdlSoundDevice::Fill(void* self, std::uint8_t* stream, int length)
{
    SdlSoundDevice& sound = *static_cast<SdlSoundDevice*>(self);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    sound.mixer.Mix(reinterpret_cast<float*>(stream), frames);
    sound.framesPlayed += static_cast<std::uint64_t>(frames);
}
