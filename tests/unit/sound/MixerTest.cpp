// The mixer: voices of clips into interleaved stereo at their gain and pan, gliding changes, fading stops,
// looping, muting, clamping both halves of the wave and a full set of voices.

#include "sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int rate = 1000;   // 6 frames of glide at this rate
constexpr int glide = 6;
const float centre = std::cos(0.25f * 3.14159265f);

// A clip of `length` samples all at `level`, for every SoundId.
std::vector<SoundClip> Clips(std::size_t length, float level = 0.5f)
{
    return std::vector<SoundClip>(soundCount, SoundClip{std::vector<float>(length, level)});
}

SoundCommand Start(int voice, float gain = 1.0f, float pan = 0.0f, bool loop = false, SoundId sound = SoundId::Chime)
{
    return {SoundCommand::Action::Start, voice, sound, gain, pan, loop};
}

SoundCommand Change(SoundCommand::Action action, int voice, float gain = 0.0f, float pan = 0.0f)
{
    return {action, voice, SoundId::StepLeft, gain, pan, false};
}

// `frames` stereo frames of the mixer's output.
std::vector<float> Output(Mixer& mixer, int frames)
{
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, PlacesAVoiceAtItsGainAndPanAtEqualPower)
{
    struct Case {
        float pan;
        float left;
        float right;
    };
    const Case cases[] = {{0.0f, centre, centre}, {-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {-3.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        Mixer mixer(Clips(100), rate);
        mixer.Apply(Start(1, 0.8f, c.pan));
        const std::vector<float> out = Output(mixer, 10);
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_NEAR(out[2 * frame], 0.5f * 0.8f * c.left, 1e-6f) << "pan " << c.pan;
            EXPECT_NEAR(out[2 * frame + 1], 0.5f * 0.8f * c.right, 1e-6f) << "pan " << c.pan;
        }
    }
}

TEST(Mixer, AOneShotEndsWithItsClipAndALoopGoesRound)
{
    std::vector<SoundClip> clips = Clips(4);
    clips[static_cast<std::size_t>(SoundId::Hum)].samples = {0.1f, 0.2f, 0.3f};
    Mixer mixer(clips, rate);
    mixer.Apply(Start(1, 1.0f, -1.0f));
    mixer.Apply(Start(2, 1.0f, 1.0f, true, SoundId::Hum));
    const std::vector<float> out = Output(mixer, 8);
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_NEAR(out[2 * frame], frame < 4 ? 0.5f : 0.0f, 1e-6f) << frame;
        EXPECT_FLOAT_EQ(out[2 * frame + 1], 0.1f * static_cast<float>(frame % 3 + 1)) << frame;
    }
    EXPECT_EQ(mixer.Playing(), 1);
}

TEST(Mixer, ChangesGlideAndAStoppedVoiceFadesOutWithoutAJump)
{
    Mixer mixer(Clips(1000), rate);
    mixer.Apply(Start(1, 1.0f, -1.0f));
    Output(mixer, 5);
    mixer.Apply(Change(SoundCommand::Action::Follow, 1, 0.4f, -1.0f));
    std::vector<float> out = Output(mixer, 10);
    EXPECT_NEAR(out[0], 0.5f - 0.5f * 0.6f / glide, 1e-5f) << "one step of the glide";
    EXPECT_NEAR(out[2 * (glide - 1)], 0.2f, 1e-5f) << "there after the glide";
    EXPECT_NEAR(out[2 * 9], 0.2f, 1e-5f);

    mixer.Apply(Change(SoundCommand::Action::Stop, 1));
    out = Output(mixer, 10);
    float previous = 0.2f;
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_LE(std::abs(out[2 * frame] - previous), 0.2f / glide + 1e-5f) << frame;
        previous = out[2 * frame];
    }
    EXPECT_EQ(out[2 * 9], 0.0f);
    EXPECT_EQ(mixer.Playing(), 0);
}

TEST(Mixer, MutedTheOutputIsExactlySilentAndTheLoopPlaysOnUnheard)
{
    std::vector<SoundClip> clips = Clips(4);
    clips[static_cast<std::size_t>(SoundId::Hum)].samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    Mixer mixer(clips, rate);
    mixer.Apply(Start(1, 1.0f, 1.0f, true, SoundId::Hum));
    mixer.SetMuted(true);
    std::vector<float> out = Output(mixer, 20);
    for (int frame = glide; frame < 20; ++frame) {
        EXPECT_EQ(out[2 * frame], 0.0f);
        EXPECT_EQ(out[2 * frame + 1], 0.0f);
    }
    mixer.SetMuted(false);
    out = Output(mixer, 20);
    EXPECT_FLOAT_EQ(out[2 * 19 + 1], 0.5f) << "40 samples played: the loop stands at its last";
}

TEST(Mixer, MutedBeforeAnythingPlaysTheFirstSoundIsNeverHeard)
{
    std::vector<SoundClip> clips = Clips(4);
    clips[static_cast<std::size_t>(SoundId::Hum)].samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    Mixer mixer(clips, rate);
    mixer.SetMuted(true);
    mixer.Apply(Start(1, 1.0f, 1.0f, true, SoundId::Hum));
    for (float sample : Output(mixer, 20)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(Mixer, KeepsSamplesInRangeIgnoresUnknownVoicesAndMissingClips)
{
    std::vector<SoundClip> clips = Clips(100, 0.9f);
    clips[static_cast<std::size_t>(SoundId::Bump)].samples.clear();
    Mixer mixer(clips, rate);
    mixer.Apply({Start(1, 1.0f, -1.0f), Start(2, 1.0f, -1.0f), Start(3, 1.0f, 0.0f, false, SoundId::Bump)});
    mixer.Apply(Change(SoundCommand::Action::Follow, 7, 0.0f));
    mixer.Apply(Change(SoundCommand::Action::Stop, 8));
    const std::vector<float> out = Output(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.9 + 0.9 clamped";
    EXPECT_NEAR(out[1], 0.0f, 1e-6f);
    EXPECT_EQ(mixer.Playing(), 2);
}

// Every sample leaves the mixer within [-1, 1]: clamped at both ends, and a negative sample inside the
// range passes as it is (a wave's lower half is as much the sound as its upper half).
TEST(Mixer, ClampsBothHalvesOfTheWaveAndPassesWhatIsInRange)
{
    struct Case {
        float level;   // of every sample of the clips
        int voices;    // started at once, all on the left
        float expected;
    };
    const Case cases[] = {
        {0.9f, 2, 1.0f}, {-0.9f, 2, -1.0f}, {-0.3f, 1, -0.3f}, {-0.4f, 2, -0.8f}, {0.3f, 1, 0.3f},
    };
    for (const Case& c : cases) {
        Mixer mixer(Clips(100, c.level), rate);
        for (int voice = 1; voice <= c.voices; ++voice) {
            mixer.Apply(Start(voice, 1.0f, -1.0f));
        }
        const std::vector<float> out = Output(mixer, 4);
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_FLOAT_EQ(out[2 * frame], c.expected) << c.voices << " voices at " << c.level;
            EXPECT_NEAR(out[2 * frame + 1], 0.0f, 1e-6f) << c.voices << " voices at " << c.level;
        }
    }
}

// With every voice taken, a new sound replaces the one-shot furthest through its clip; loops stay.
TEST(Mixer, AFullMixerGivesANewSoundTheOldestOneShotsPlace)
{
    Mixer mixer(Clips(1000, 0.01f), rate);
    mixer.Apply(Start(1, 1.0f, 1.0f, true, SoundId::Hum));
    Output(mixer, 50);
    mixer.Apply(Start(2, 1.0f, -1.0f));  // the oldest one-shot: it will be replaced
    Output(mixer, 10);
    for (int voice = 3; voice <= Mixer::voiceCount; ++voice) {
        mixer.Apply(Start(voice, 1.0f, -1.0f));
    }
    ASSERT_EQ(mixer.Playing(), Mixer::voiceCount);
    mixer.Apply(Start(100, 1.0f, -1.0f));
    EXPECT_EQ(mixer.Playing(), Mixer::voiceCount);
    mixer.Apply(Change(SoundCommand::Action::Stop, 2));
    mixer.Apply(Change(SoundCommand::Action::Stop, 1));
    Output(mixer, 20);
    EXPECT_EQ(mixer.Playing(), Mixer::voiceCount - 1) << "voice 2 was gone already; the loop 1 was still there";
}

} // namespace
