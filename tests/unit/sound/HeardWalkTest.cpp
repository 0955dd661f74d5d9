// A scripted game heard whole, without a device: the real game's events through the cues into the mixer
// with the shipped sounds, a frame's worth of samples a frame at 60 frames a second. Walking to a key
// and its door, the footsteps sound a stride apart; turning right while the door grinds puts it on the
// left; the output keeps within range; muted it is silent.

#include "sound/Mixer.h"
#include "sound/SoundClipFile.h"
#include "sound/SoundCues.h"

#include "ShippedData.h"
#include "support/GameHarness.h"
#include "support/MapTexts.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int framePart = rate / 60;  // the samples played during one frame

std::vector<SoundClip> ShippedClips()
{
    std::vector<SoundClip> clips(soundCount);
    for (std::size_t id = 0; id < soundCount; ++id) {
        std::string error;
        EXPECT_TRUE(ReadSoundClip(ShippedData::DataPath(soundFiles[id]).string(), rate, clips[id], error)) << error;
    }
    return clips;
}

struct Loudness {
    double left = 0.0;
    double right = 0.0;
    float peak = 0.0f;
};

class HeardWalk : public testing::Test {
protected:
    HeardWalk() : mixer(ShippedClips(), rate)
    {
        mixer.Apply(cues.StartLevel(game.map().GetGoalPosition(), Listen()));
    }

    Listener Listen() { return {game.Eye(), game.Heading()}; }

    // One frame of the game, its sounds applied, and the samples played meanwhile measured.
    Loudness Frame()
    {
        game.Frame();
        ++frames;
        const SoundCommands commands = cues.Hear(game.events, Listen(), frames / 60.0);
        for (const SoundCommand& command : commands) {
            footsteps += command.action == SoundCommand::Action::Start &&
                         (command.sound == SoundId::StepLeft || command.sound == SoundId::StepRight);
            grinding = grinding || (command.action == SoundCommand::Action::Start && command.sound == SoundId::Grind);
        }
        mixer.Apply(commands);
        std::vector<float> out(2 * framePart);
        mixer.Mix(out.data(), framePart);
        Loudness loudness;
        for (int k = 0; k < framePart; ++k) {
            loudness.left += out[2 * k] * out[2 * k];
            loudness.right += out[2 * k + 1] * out[2 * k + 1];
            loudness.peak = std::max({loudness.peak, std::abs(out[2 * k]), std::abs(out[2 * k + 1])});
        }
        loudness.left = std::sqrt(loudness.left / framePart);
        loudness.right = std::sqrt(loudness.right / framePart);
        return loudness;
    }

    GameHarness game{CorridorMap("S0000a00A000G")};
    SoundCues cues;
    Mixer mixer;
    int frames = 0;
    int footsteps = 0;
    bool grinding = false;
};

TEST_F(HeardWalk, FootstepsSoundAStrideApartAndTheDoorIsHeardOnTheLeftAfterTurningRight)
{
    game.platform.Hold(GameKey::W);
    std::vector<bool> loud;  // frames louder than the hum and the drone
    while (!grinding && frames < 600) {
        const Loudness heard = Frame();
        EXPECT_LT(heard.peak, 1.0f) << "headroom left, frame " << frames;
        loud.push_back(heard.left > 0.03);
    }
    ASSERT_TRUE(grinding);
    int bursts = 0;
    for (std::size_t k = 1; k < loud.size(); ++k) {
        bursts += loud[k] && !loud[k - 1];
    }
    EXPECT_GE(footsteps, 4);
    EXPECT_NEAR(bursts, footsteps, 1) << "each footstep is a burst of its own (the chime is one more)";

    // Turning right a little over half a right angle, the door ahead comes to lie on the left.
    game.platform.ReleaseAll();
    game.platform.Hold(GameKey::Right);
    for (int frame = 0; frame < 18; ++frame) {
        Frame();
    }
    game.platform.ReleaseAll();
    Loudness heard;
    for (int frame = 0; frame < 10; ++frame) {
        heard = Frame();
        EXPECT_GT(heard.left, 2.0 * heard.right) << frame;
    }
    mixer.SetMuted(true);
    Frame();
    heard = Frame();
    EXPECT_EQ(heard.peak, 0.0f);
}

} // namespace
