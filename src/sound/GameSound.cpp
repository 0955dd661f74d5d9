/*
 * Joins the cues, which turn game events into sound commands, to the device that carries them out.
 * Level starts, frames and level ends all pass through Play, which also writes the log; mute and
 * freeze go straight to the device. OpenGameSound picks the real device or a silent one, so
 * callers get a working object either way.
 */
#include "sound/GameSound.h"

#include "core/Console.h"
#include "core/EnvironmentFlag.h"
#include "sound/SdlSoundDevice.h"

#include <chrono>

namespace {

double WallClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

// The clip's file name without its folder and ending: "sounds/chime.wav" is "chime".
std::string SoundName(SoundId sound)
{
    std::string name = SoundFile(sound);
    // Without a slash, find gives npos, and npos + 1 wraps to 0, keeping the whole name.
    name = name.substr(name.find('/') + 1);
    return name.substr(0, name.rfind('.'));
}

} // namespace

GameSound::GameSound(std::unique_ptr<SoundDevice> device)
    : device(std::move(device)), log(EnvironmentFlag("MAZE_SOUND_LOG"))
{
}

void GameSound::StartLevel(const glm::vec3& goal, const Listener& listener)
{
    Play(cues.StartLevel(goal, listener));
}

void GameSound::Hear(const FrameEvents& events, const Listener& listener, double seconds)
{
    Play(cues.Hear(events, listener, seconds));
}

void GameSound::EndLevel()
{
    Play(cues.EndLevel());
}

void GameSound::SetMuted(bool mute)
{
    // The host sets the mute after each frame, so only a change reaches the device.
    if (mute != muted) {
        muted = mute;
        device->SetMuted(mute);
    }
}

void GameSound::Freeze()
{
    device->Freeze();
}

void GameSound::Play(const SoundCommands& commands)
{
    // Applied before the log check, so logging never decides what is played.
    device->Apply(commands);
    if (!log) {
        return;
    }
    for (const SoundCommand& command : commands) {
        if (command.action == SoundCommand::Action::Start) {
            DiagnosticWrite(Format("sound %s %.3f %llu\n", SoundName(command.sound).c_str(), WallClock(),
                                   static_cast<unsigned long long>(device->FramesPlayed())));
        }
    }
}

std::unique_ptr<GameSound> OpenGameSound(const SoundFormat& format)
{
    std::string error;
    std::unique_ptr<SdlSoundDevice> device = SdlSoundDevice::Open(format, error);
    if (!device) {
        // Cut at the first line break to keep the notice on one line; without one, the whole text
        // stays.
        DiagnosticWrite("Sound is off: " + error.substr(0, error.find('\n')) + "\n");
        return std::make_unique<GameSound>(std::make_unique<SilentSoundDevice>());
    }
    if (EnvironmentFlag("MAZE_SOUND_LOG")) {
        DiagnosticWrite(Format("sound open %.3f\n", device->OpenedAt()));
    }
    return std::make_unique<GameSound>(std::move(device));
}
