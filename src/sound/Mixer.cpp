#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float quarterTurn = 1.5707964f;
// A change of gain or pan, a stop and the mute take this long (seconds).
constexpr double glideSeconds = 0.006;

} // namespace

Mixer::Mixer(std::vector<SoundClip> clips, int rate)
    : clips(std::move(clips)), glideFrames(std::max(1, static_cast<int>(rate * glideSeconds)))
{
}

void Mixer::Apply(const SoundCommands& commands)
{
    for (const SoundCommand& command : commands) {
        Apply(command);
    }
}

void Mixer::Apply(const SoundCommand& command)
{
    using Action = SoundCommand::Action;
    if (command.action == Action::Start) {
        const auto index = static_cast<std::size_t>(command.sound);
        if (index >= clips.size() || clips[index].samples.empty()) {
            return;
        }
        Voice& voice = FreeSlot();
        voice = {command.voice, &clips[index], 0, command.loop};
        Aim(voice, command.gain, command.pan);
        voice.left = voice.targetLeft;  // a clip starts from its own silence: no glide in
        voice.right = voice.targetRight;
        return;
    }
    Voice* voice = Find(command.voice);
    if (voice == nullptr || voice->stopping) {
        return;
    }
    if (command.action == Action::Follow) {
        Aim(*voice, command.gain, command.pan);
    } else {
        voice->stopping = true;
        voice->targetLeft = voice->targetRight = 0.0f;
    }
}

void Mixer::SetMuted(bool muted)
{
    targetMaster = muted ? 0.0f : 1.0f;
    // The glide only keeps a sound that is heard from clicking; with nothing playing (a game started
    // muted) the change is at once, or the first sounds of the level would leak through it.
    if (Playing() == 0) {
        master = targetMaster;
    }
}

void Mixer::Mix(float* out, int frames)
{
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    for (Voice& voice : voices) {
        if (voice.id != 0) {
            MixVoice(voice, out, frames);
        }
    }
    // The master gain glides too, then every sample is kept within the format's range.
    const float step = (targetMaster - master) / glideFrames;
    for (int frame = 0; frame < frames; ++frame) {
        if (master != targetMaster) {
            master = std::abs(targetMaster - master) <= std::abs(step) ? targetMaster : master + step;
        }
        for (int channel = 0; channel < 2; ++channel) {
            float& sample = out[2 * frame + channel];
            sample = std::clamp(sample * master, -1.0f, 1.0f);
        }
    }
}

int Mixer::Playing() const
{
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.id != 0; }));
}

Mixer::Voice* Mixer::Find(int id)
{
    for (Voice& voice : voices) {
        if (voice.id == id && id != 0) {
            return &voice;
        }
    }
    return nullptr;
}

// A free slot, or else the one-shot voice furthest through its clip, or else the first slot.
Mixer::Voice& Mixer::FreeSlot()
{
    Voice* oldest = &voices[0];
    bool oldestLoops = true;
    for (Voice& voice : voices) {
        if (voice.id == 0) {
            return voice;
        }
        if (!voice.loop && (oldestLoops || voice.position > oldest->position)) {
            oldest = &voice;
            oldestLoops = false;
        }
    }
    return *oldest;
}

// Equal-power panning: the centre gives each side cos(pi/4) of the gain.
void Mixer::Aim(Voice& voice, float gain, float pan)
{
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f * quarterTurn;
    const float level = std::max(gain, 0.0f);
    voice.targetLeft = level * std::cos(angle);
    voice.targetRight = level * std::sin(angle);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames)
{
    const std::vector<float>& samples = voice.clip->samples;
    const float stepLeft = (voice.targetLeft - voice.left) / glideFrames;
    const float stepRight = (voice.targetRight - voice.right) / glideFrames;
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.position >= samples.size()) {
            if (!voice.loop) {
                voice = {};
                return;
            }
            voice.position = 0;
        }
        if (voice.left != voice.targetLeft || voice.right != voice.targetRight) {
            voice.left = std::abs(voice.targetLeft - voice.left) <= std::abs(stepLeft) ? voice.targetLeft
                                                                                      : voice.left + stepLeft;
            voice.right = std::abs(voice.targetRight - voice.right) <= std::abs(stepRight) ? voice.targetRight
                                                                                          : voice.right + stepRight;
        } else if (voice.stopping) {
            voice = {};
            return;
        }
        const float sample = samples[voice.position++];
        out[2 * frame] += sample * voice.left;
        out[2 * frame + 1] += sample * voice.right;
    }
}
