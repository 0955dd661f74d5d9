/*
 * Turns game events into an ordered list of sound commands. One-shot sounds are started and
 * forgotten, while looped ones keep their voice number in `hum`, `drone` or `doors`, so that later
 * calls can move or stop them. Hear works through the events first and then sends a Follow for the
 * hum and each door still grinding, so a loop stopped in this frame is not followed after its
 * Stop. StartLevel, EndLevel and a win all clear the loops through StopLoops.
 */
#include "sound/SoundCues.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using Kind = FrameEvent::Kind;

// Each sound's loudness as the clips are made to sit together; placed sounds are then placed.
constexpr float stepGain = 0.45f;
constexpr float crouchedStepGain = 0.2f;
constexpr float footPan = 0.08f;  // the feet a little apart
constexpr float jumpGain = 0.35f;
constexpr float landGain = 0.7f;
constexpr float hardestLanding = 0.04f;  // the falling speed of a jump's own landing hits hardest
constexpr float softestLanding = 0.2f;
constexpr float chimeGain = 0.6f;
constexpr float clinkGain = 0.7f;
constexpr float grindGain = 0.9f;
constexpr float bumpGain = 0.35f;
constexpr float humGain = 0.35f;
constexpr float droneGain = 0.06f;  // under everything, never in the way
constexpr float fanfareGain = 0.7f;

// `gain` is the sound's loudness before placing. It is scaled here just as when the loop starts,
// so a Follow in the same frame as its Start changes nothing.
SoundCommand Follow(int voice, const Placement& placement, float gain)
{
    SoundCommand command;
    command.action = SoundCommand::Action::Follow;
    command.voice = voice;
    command.gain = gain * placement.gain;
    command.pan = placement.pan;
    return command;
}

SoundCommand Stop(int voice)
{
    SoundCommand command;
    command.action = SoundCommand::Action::Stop;
    command.voice = voice;
    return command;
}

} // namespace

SoundCommands SoundCues::StartLevel(const glm::vec3& goal, const Listener& listener)
{
    SoundCommands out;
    StopLoops(out);
    // `lastBump` can stay as it is, since a false `bumped` lets the first bump through whatever
    // the clock says. `nextVoice` runs on, so a new level's voices don't share numbers with those
    // still fading.
    untilStep = firstStep;
    bumped = false;
    const Placement placement = PlaceSound(listener, goal);
    hum = {Start(out, SoundId::Hum, humGain * placement.gain, placement.pan, true), goal};
    drone = Start(out, SoundId::Drone, droneGain, 0.0f, true);
    return out;
}

SoundCommands SoundCues::Hear(const FrameEvents& events, const Listener& listener, double seconds)
{
    SoundCommands out;
    bool walked = false;
    for (const FrameEvent& event : events) {
        walked = walked || event.kind == Kind::Step;
        HearOne(event, listener, seconds, out);
    }
    if (!walked) {
        // Standing, in the air or against a wall: the next walk starts with a footstep soon.
        untilStep = firstStep;
    }
    if (hum.voice != 0) {
        out.push_back(Follow(hum.voice, PlaceSound(listener, hum.where), humGain));
    }
    for (const Loop& door : doors) {
        out.push_back(Follow(door.voice, PlaceSound(listener, door.where), grindGain));
    }
    return out;
}

SoundCommands SoundCues::EndLevel()
{
    SoundCommands out;
    StopLoops(out);
    return out;
}

void SoundCues::HearOne(const FrameEvent& event, const Listener& listener, double seconds, SoundCommands& out)
{
    switch (event.kind) {
    case Kind::Step:
        Footfall(event, out);
        break;
    case Kind::Jump:
        Start(out, SoundId::Jump, jumpGain);
        break;
    case Kind::Landed:
        // An amount of 0.02 is half of hardestLanding and gives 0.35; 0.04 or more gives the full
        // 0.7, and 0.008 or less stays at 0.14, so a soft landing is still heard.
        Start(out, SoundId::Land, landGain * std::clamp(event.amount / hardestLanding, softestLanding, 1.0f));
        break;
    case Kind::KeyTaken:
        Start(out, SoundId::Chime, chimeGain);
        break;
    case Kind::KeyDropped: {
        const Placement placement = PlaceSound(listener, event.where);
        Start(out, SoundId::Clink, clinkGain * placement.gain, placement.pan);
        break;
    }
    case Kind::DoorOpening: {
        const Placement placement = PlaceSound(listener, event.where);
        doors.push_back({Start(out, SoundId::Grind, grindGain * placement.gain, placement.pan, true), event.where,
                         event.letter});
        break;
    }
    case Kind::DoorGone:
        DoorGone(event, out);
        break;
    case Kind::Blocked:
        // A skipped bump leaves `lastBump` alone, so steady pushing keeps sounding: of bumps at
        // 10.0, 10.2 and 10.4 seconds, the first and third are heard.
        if (!bumped || seconds - lastBump >= bumpInterval) {
            Start(out, SoundId::Bump, bumpGain);
            bumped = true;
            lastBump = seconds;
        }
        break;
    case Kind::Won:
        // The fanfare's voice is not kept, so a later StopLoops does not cut it short.
        StopLoops(out);
        Start(out, SoundId::Fanfare, fanfareGain);
        break;
    }
}

// A footstep each stride walked; a crouched walk has shorter strides and softer steps.
void SoundCues::Footfall(const FrameEvent& step, SoundCommands& out)
{
    const bool crouched = step.crouched;
    untilStep -= step.amount;
    if (untilStep > 0.0f) {
        return;
    }
    const float length = crouched ? crouchedStride : stride;
    // The overshoot counts towards the next stride: at -0.1, a standing walk has 0.8 left to go.
    // The floor of half a stride matters after a very long step: -2.0 becomes 0.45 instead of
    // -1.1, which would sound a footstep on each following step until caught up.
    untilStep = std::max(untilStep + length, length * 0.5f);
    const float gain = crouched ? crouchedStepGain : stepGain;
    Start(out, leftFoot ? SoundId::StepLeft : SoundId::StepRight, gain, leftFoot ? -footPan : footPan);
    leftFoot = !leftFoot;
}

// The grinding of the door of that letter nearest to where one vanished stops.
void SoundCues::DoorGone(const FrameEvent& event, SoundCommands& out)
{
    auto nearest = doors.end();
    float nearestDistance = 0.0f;
    for (auto door = doors.begin(); door != doors.end(); ++door) {
        const float distance = glm::length(door->where - event.where);
        // Several doors may share a letter, so distance decides between them. Testing for end()
        // first lets the first match in, as `nearestDistance` means nothing until then; with no
        // match, no command is sent.
        if (door->letter == event.letter && (nearest == doors.end() || distance < nearestDistance)) {
            nearest = door;
            nearestDistance = distance;
        }
    }
    if (nearest != doors.end()) {
        out.push_back(Stop(nearest->voice));
        doors.erase(nearest);
    }
}

// Clearing each voice number as its Stop goes out makes a second call add nothing, as when
// EndLevel follows a win.
void SoundCues::StopLoops(SoundCommands& out)
{
    if (hum.voice != 0) {
        out.push_back(Stop(hum.voice));
        hum = {};
    }
    if (drone != 0) {
        out.push_back(Stop(drone));
        drone = 0;
    }
    for (const Loop& door : doors) {
        out.push_back(Stop(door.voice));
    }
    doors.clear();
}

int SoundCues::Start(SoundCommands& out, SoundId sound, float gain, float pan, bool loop)
{
    SoundCommand command;
    command.action = SoundCommand::Action::Start;
    // Numbers count up from 1, which leaves 0 free to mean that no voice is playing.
    command.voice = nextVoice++;
    command.sound = sound;
    command.gain = gain;
    command.pan = pan;
    command.loop = loop;
    out.push_back(command);
    return command.voice;
}
