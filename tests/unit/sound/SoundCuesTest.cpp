// What the player hears of a scripted game: the real game's events through the cues. Footsteps a stride
// apart (shorter and softer crouched), none while standing, pushing a wall or in the air; a bump a few
// times a second at most; the chime, the clink, the door grinding where it stands until it is gone, the
// crystal humming where it stands, the maze's drone all around, and the fanfare.

#include "sound/SoundCues.h"

#include "support/GameHarness.h"
#include "support/MapTexts.h"

#include "world/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Action = SoundCommand::Action;

// The game and its cues, a frame at a time, the clock at 60 frames a second.
class HeardGame {
public:
    // The level is started before any frame runs, so the commands of the lasting sounds stay in
    // `started` and never show up in what Frames answers.
    explicit HeardGame(const std::string& map) : game(map)
    {
        started = cues.StartLevel(game.map().GetGoalPosition(), Listen());
    }

    // Built anew at each call, so the cues get the eye and heading as they are after the frame
    // just run.
    Listener Listen() { return {game.Eye(), game.Heading()}; }

    // Runs `frames` frames; answers the commands of each, in order.
    std::vector<SoundCommands> Frames(int frames)
    {
        std::vector<SoundCommands> heard;
        for (int frame = 0; frame < frames; ++frame) {
            // The game moves first: the events, the listener and the clock handed to the cues must
            // all belong to the same frame.
            game.Frame();
            // Never reset, so the clock keeps rising from one Frames call to the next: after
            // Frames(120) the next frame is heard at 121 / 60 s. The indices in the answer do
            // start again at 0.
            ++frameCount;
            heard.push_back(cues.Hear(game.events, Listen(), frameCount / 60.0));
        }
        return heard;
    }

    GameHarness game;
    SoundCues cues;
    SoundCommands started;
    int frameCount = 0;
};

bool IsFootstep(const SoundCommand& c)
{
    // The action must be checked too: a Stop carries StepLeft in its sound field, so the sound
    // alone would count every stop as a footstep.
    return c.action == Action::Start && (c.sound == SoundId::StepLeft || c.sound == SoundId::StepRight);
}

// The frames (counted from 0) in which a start of a sound `is` answers true, one entry per start.
template <typename Is>
std::vector<int> FramesWith(const std::vector<SoundCommands>& heard, Is is)
{
    std::vector<int> frames;
    for (std::size_t frame = 0; frame < heard.size(); ++frame) {
        for (const SoundCommand& command : heard[frame]) {
            if (is(command)) frames.push_back(static_cast<int>(frame));
        }
    }
    return frames;
}

std::vector<int> Starts(const std::vector<SoundCommands>& heard, SoundId sound)
{
    return FramesWith(heard, [&](const SoundCommand& c) { return c.action == Action::Start && c.sound == sound; });
}

// Answers null when the sound never starts. The pointer leads into `heard`, so it holds only while
// that vector lives unchanged.
const SoundCommand* FirstStart(const std::vector<SoundCommands>& heard, SoundId sound)
{
    for (const SoundCommands& frame : heard) {
        for (const SoundCommand& command : frame) {
            if (command.action == Action::Start && command.sound == sound) return &command;
        }
    }
    return nullptr;
}

// A stride of 0.9 at 0.05 a frame is 18 frames; crouched the walk is 0.35 as fast and the stride 0.5.
TEST(SoundCues, FootstepsAStrideApartAlternatingFeetSofterAndSlowerCrouched)
{
    struct Case {
        bool crouched;
        int firstFrame;
        double framesApart;
    };
    // Crouched, a frame covers 0.05 * 0.35 = 0.0175, so a stride of 0.5 takes about 28.6 frames
    // and the whole-frame gaps come out as 28 or 29, within the tolerance of 1.
    for (const Case c : {Case{false, 1, 18.0}, Case{true, 5, 0.5 / (0.05 * 0.35)}}) {
        HeardGame heard(CorridorMap("S000000000000000000000000G"));
        // The leading colons pick the game's own Action; the plain name means SoundCommand::Action
        // in this file.
        if (c.crouched) heard.game.Act(::Action::Crouch);
        heard.game.platform.Hold(GameKey::W);
        const std::vector<SoundCommands> frames = heard.Frames(150);
        const std::vector<int> steps = FramesWith(frames, IsFootstep);
        // The checks below index the first three steps, so too few must end the test here.
        ASSERT_GE(steps.size(), 4u) << "crouched " << c.crouched;
        EXPECT_EQ(steps[0], c.firstFrame) << "a walk from standing starts with a footstep";
        // Starts at the second gap: the first footstep marks the start of the walk and not the end
        // of a full stride, so the gap after it is left unchecked.
        for (std::size_t k = 2; k < steps.size(); ++k) {
            EXPECT_NEAR(steps[k] - steps[k - 1], c.framesApart, 1.0) << "crouched " << c.crouched << ", step " << k;
        }
        // The pointers lead into `frames`, which is const and outlives them.
        std::vector<const SoundCommand*> commands;
        for (const SoundCommands& frame : frames) {
            for (const SoundCommand& command : frame) {
                if (IsFootstep(command)) commands.push_back(&command);
            }
        }
        EXPECT_NE(commands[0]->sound, commands[1]->sound) << "left, then right";
        EXPECT_EQ(commands[0]->sound, commands[2]->sound);
        // A negative product means the two feet are panned to opposite sides, whichever comes
        // first.
        EXPECT_LT(commands[0]->pan * commands[1]->pan, 0.0f);
        EXPECT_FLOAT_EQ(commands[0]->gain, c.crouched ? 0.2f : 0.45f);
    }
}

TEST(SoundCues, NoFootstepsStandingAgainstAWallOrInTheAirAndAFewBumpsASecond)
{
    HeardGame heard(CorridorMap("S0W0G"));
    heard.game.platform.Hold(GameKey::W);
    std::vector<SoundCommands> frames = heard.Frames(120);  // to the wall and two seconds against it
    const std::vector<int> steps = FramesWith(frames, IsFootstep);
    const std::vector<int> bumps = Starts(frames, SoundId::Bump);
    ASSERT_FALSE(steps.empty());
    ASSERT_FALSE(bumps.empty());
    EXPECT_LT(steps.back(), bumps.front()) << "no footstep once the wall stops the walk";
    for (std::size_t k = 1; k < bumps.size(); ++k) {
        // 0.35 s at 60 frames a second is 21 frames. The upper bound of 22 leaves room for a clock
        // value that rounds to just under 0.35 s after the last bump.
        EXPECT_GE(bumps[k] - bumps[k - 1], 21) << "0.35 s apart at least";
        EXPECT_LE(bumps[k] - bumps[k - 1], 22) << "while pushing, as often as that";
    }

    // With the key up nothing pushes on the wall any more, so both the footsteps and the bumps
    // have to end, though the player still stands against it.
    heard.game.platform.ReleaseAll();
    frames = heard.Frames(30);
    EXPECT_TRUE(FramesWith(frames, IsFootstep).empty()) << "standing still";
    EXPECT_TRUE(Starts(frames, SoundId::Bump).empty());
}

TEST(SoundCues, AJumpAndItsLandingWithNoFootstepsInTheAir)
{
    HeardGame heard(CorridorMap("S000000000000000000G"));
    heard.game.platform.Hold(GameKey::W);
    // Gets the walk going first, so that the footsteps are under way when the jump breaks them
    // off.
    heard.Frames(10);
    heard.game.Act(::Action::Jump);
    const std::vector<SoundCommands> frames = heard.Frames(80);
    const std::vector<int> jumps = Starts(frames, SoundId::Jump);
    const std::vector<int> landings = Starts(frames, SoundId::Land);
    // The jump was asked for before this run of frames, so it is heard in its very first frame.
    ASSERT_EQ(jumps, std::vector<int>{0});
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_GT(landings[0], 20) << "the jump lasts a while";
    const std::vector<int> steps = FramesWith(frames, IsFootstep);
    // A footstep in frame 0 is allowed, since that is the frame of the take-off itself; the
    // landing frame is left out as well.
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [&](int f) { return f > 0 && f < landings[0]; }));
    ASSERT_FALSE(steps.empty());
    EXPECT_LE(steps.front() - landings[0], 2) << "walking on after the landing starts with a footstep";
    EXPECT_GT(FirstStart(frames, SoundId::Land)->gain, 0.6f) << "a jump's own landing hits hard";
}

TEST(SoundCues, AKeyChimesWhenTakenAndClinksWhereItIsDropped)
{
    HeardGame heard(CorridorMap("S0a0000G"));
    heard.game.platform.Hold(GameKey::W);
    std::vector<SoundCommands> frames = heard.Frames(40);
    // Exactly one: the key must not chime again while it is carried on.
    ASSERT_EQ(Starts(frames, SoundId::Chime).size(), 1u);
    // Without a key in hand the drop below would have nothing to let go of.
    ASSERT_NE(heard.game.player().carriedKey, nullptr);
    // The walk ends before the drop, so the clink is judged from a standing player.
    heard.game.platform.ReleaseAll();
    heard.game.Act(::Action::Drop);
    // A single frame, so the clink must come with the drop itself and is placed before the
    // listener can move on.
    frames = heard.Frames(1);
    const SoundCommand* clink = FirstStart(frames, SoundId::Clink);
    ASSERT_NE(clink, nullptr);
    EXPECT_NEAR(clink->pan, 0.0f, 0.01f) << "dropped straight ahead";
    EXPECT_NEAR(clink->gain, 0.7f, 0.01f) << "at the player's feet";
}

// The door's grinding starts where the door stands, follows the listener as it turns and stops when the
// door is gone; the crystal hums and the drone sounds until the win, which plays the fanfare.
TEST(SoundCues, TheDoorGrindsUntilGoneAndTheCrystalHumsUntilTheWin)
{
    // Key, door and goal lie on one line, so holding W alone takes the key, opens the door and
    // wins.
    HeardGame heard(CorridorMap("S0a00A00G"));
    // The order is part of what is checked: the crystal's hum first, then the drone.
    ASSERT_EQ(heard.started.size(), 2u);
    const int hum = heard.started[0].voice;
    EXPECT_EQ(heard.started[0].sound, SoundId::Hum);
    EXPECT_TRUE(heard.started[0].loop);
    const SoundCommand drone = heard.started[1];
    EXPECT_EQ(drone.sound, SoundId::Drone);
    EXPECT_TRUE(drone.loop);
    EXPECT_FLOAT_EQ(drone.pan, 0.0f) << "the drone is all around, not placed";
    EXPECT_LT(drone.gain, 0.2f) << "the drone stays under everything";
    heard.game.platform.Hold(GameKey::W);
    std::vector<SoundCommands> frames;
    // The bound keeps a game that never gets won from running for ever; the asserts after the loop
    // then report what is missing.
    for (int frame = 0; frame < 1000; ++frame) {
        std::vector<SoundCommands> one = heard.Frames(1);
        // Stored before the check for the fanfare, so the winning frame is the last one in
        // `frames`, which the checks on `won` rely on.
        frames.push_back(one[0]);
        if (FirstStart(one, SoundId::Fanfare) != nullptr) break;
    }
    const SoundCommand* grind = FirstStart(frames, SoundId::Grind);
    ASSERT_NE(grind, nullptr);
    EXPECT_TRUE(grind->loop);
    const std::vector<int> opened = Starts(frames, SoundId::Grind);
    const std::vector<int> stopped =
        FramesWith(frames, [&](const SoundCommand& c) { return c.action == Action::Stop && c.voice == grind->voice; });
    // One stop for the grinding's voice over the whole game, so the win does not stop it a second
    // time.
    ASSERT_EQ(stopped.size(), 1u);
    // The door keeps 0.9 of its size a step and is gone below 0.005: 0.9 to the 50th is about
    // 0.00515, to the 51st about 0.00464.
    EXPECT_NEAR(stopped[0] - opened[0], 51, 1) << "as long as the door shrinks";
    // Only the frames strictly between start and stop: the first carries the Start and the last
    // the Stop.
    for (int frame = opened[0] + 1; frame < stopped[0]; ++frame) {
        EXPECT_TRUE(std::any_of(frames[frame].begin(), frames[frame].end(), [&](const SoundCommand& c) {
            return c.action == Action::Follow && c.voice == grind->voice;
        })) << "the grinding follows the listener in frame " << frame;
    }
    ASSERT_NE(FirstStart(frames, SoundId::Fanfare), nullptr);
    const SoundCommands& won = frames.back();
    for (const int loop : {hum, drone.voice}) {
        EXPECT_TRUE(std::any_of(won.begin(), won.end(), [&](const SoundCommand& c) { return c.action == Action::Stop && c.voice == loop; }));
    }
    // The range ends one short of the winning frame, whose commands do hold the drone's Stop. Any
    // command for its voice counts here, a Follow included.
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end() - 1, [&](const SoundCommands& frame) {
        return std::any_of(frame.begin(), frame.end(), [&](const SoundCommand& c) { return c.voice == drone.voice; });
    })) << "the drone is left alone until the win";
    EXPECT_TRUE(std::none_of(won.begin(), won.end(), [&](const SoundCommand& c) { return c.action == Action::Follow; }))
        << "nothing placed plays on after the win";
}

// Placed sounds, from the events' places: left or right of the way the listener faces, louder near.
TEST(SoundCues, ADoorIsHeardFromItsSideAndTurningSwapsTheSides)
{
    struct Case {
        glm::vec3 door;
        float pan;  // facing east
        bool quieterTurned;
    };
    const Listener east{{1.5f, 1.5f, 0.5f}, {1.0f, 0.0f, 0.0f}};
    const Listener west{{1.5f, 1.5f, 0.5f}, {-1.0f, 0.0f, 0.0f}};
    // The listener stands at (1.5, 1.5), so the doors are three to the north, three to the south,
    // four ahead, and three ahead and three to the left. The last lies at 45 degrees, hence a pan
    // of -0.7071.
    const Case cases[] = {
        {{1.5f, 4.5f, 0.5f}, -1.0f, false},  // north: on the left
        {{1.5f, -1.5f, 0.5f}, 1.0f, false},  // south: on the right
        {{5.5f, 1.5f, 0.5f}, 0.0f, true},    // ahead, then behind
        {{4.5f, 4.5f, 0.5f}, -0.7071f, true},
    };
    for (const Case& c : cases) {
        // Fresh cues for every door, or the grinding of an earlier one could add commands and
        // upset the counts below.
        SoundCues cues;
        const FrameEvent opening{FrameEvent::Kind::DoorOpening, c.door, 'A'};
        const SoundCommands heard = cues.Hear({opening}, east, 1.0);
        const SoundCommand* start = nullptr;
        for (const SoundCommand& command : heard) {
            if (command.action == Action::Start) start = &command;
        }
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->sound, SoundId::Grind);
        EXPECT_NEAR(start->pan, c.pan, 1e-4f) << c.door.x << "," << c.door.y;
        // No level was started, so there is no hum or drone and the one Follow belongs to the
        // door.
        const SoundCommands turned = cues.Hear({}, west, 1.1);
        ASSERT_EQ(turned.size(), 1u);
        EXPECT_EQ(turned[0].action, Action::Follow);
        EXPECT_NEAR(turned[0].pan, -c.pan, 1e-4f) << "turned round, " << c.door.x << "," << c.door.y;
        // A door straight to the side is as far to the side after the half turn, so only the pan
        // changes sign. One ahead ends up behind: at four away, placement gives 0.25 ahead and
        // 0.25 * 0.6 behind.
        if (c.quieterTurned) {
            EXPECT_LT(turned[0].gain, start->gain) << "behind is quieter";
        } else {
            EXPECT_FLOAT_EQ(turned[0].gain, start->gain) << "as loud from either side";
        }

        const SoundCommands gone = cues.Hear({{FrameEvent::Kind::DoorGone, c.door, 'A'}}, west, 1.2);
        ASSERT_EQ(gone.size(), 1u);
        // Compares every field: a stop names its voice and leaves the others at these fixed
        // values, whatever sound was playing.
        EXPECT_EQ(gone[0], (SoundCommand{Action::Stop, start->voice, SoundId::StepLeft, 1.0f, 0.0f, false}));
    }
}

TEST(SoundCues, ANewLevelStopsWhatTheLastOneLeftPlaying)
{
    SoundCues cues;
    const Listener listener;
    const SoundCommands first = cues.StartLevel({9.0f, 0.0f, 0.5f}, listener);
    // Leaves a third sound playing, the door's grinding, beside the hum and the drone.
    cues.Hear({{FrameEvent::Kind::DoorOpening, {3.0f, 0.0f, 0.5f}, 'B'}}, listener, 1.0);
    const SoundCommands next = cues.StartLevel({0.0f, 9.0f, 0.5f}, listener);
    // Three stops and then two starts. The stops come first, so the old level is silent before the
    // new one is heard.
    ASSERT_EQ(next.size(), 5u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(next[k].action, Action::Stop) << k;
    }
    EXPECT_EQ(next[0].voice, first[0].voice) << "the hum";
    EXPECT_EQ(next[1].voice, first[1].voice) << "the drone";
    EXPECT_EQ(next[3].action, Action::Start);
    EXPECT_EQ(next[3].sound, SoundId::Hum);
    // The crystal now lies towards +y, which is the left of a default listener.
    EXPECT_LT(next[3].pan, -0.5f) << "the new crystal lies to the left";
    EXPECT_EQ(next[4].action, Action::Start);
    EXPECT_EQ(next[4].sound, SoundId::Drone);
    const SoundCommands ended = cues.EndLevel();
    ASSERT_EQ(ended.size(), 2u) << "ending stops the hum and the drone";
    EXPECT_EQ(ended[0].voice, next[3].voice);
    EXPECT_EQ(ended[1].voice, next[4].voice);
    // The first call forgets the voices it stops, so ending twice sends nothing twice.
    EXPECT_TRUE(cues.EndLevel().empty());
}

} // namespace
