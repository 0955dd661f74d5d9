// A game's input recorded through the game's input stream plays the same game again: recorded on the
// desktop's way in (held keys, key events in SDL's queue, the desktop's loop turn and its clock) and
// played back headless with no device at all, every frame must match to the bit.

#include "Autoplayer.h"
#include "MapReport.h"

#include "assets/MapText.h"
#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Player.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game as it stands after a frame.
struct Moment {
    glm::vec3 eye;
    glm::vec3 target;
    char carried;                // the carried key's letter, 0 for none
    std::vector<glm::vec3> keys;  // where each key is
    std::vector<bool> doorsOpening;
    FrameEvents events;
    Outcome::Kind outcome;
    bool operator==(const Moment&) const = default;
};

Moment MomentOf(GameSession& session, Outcome::Kind outcome)
{
    Moment moment{session.GetCamera().eye->WorldPosition(), session.GetCamera().target->WorldPosition(), 0, {}, {},
                  session.LastEvents(), outcome};
    if (const Key* carried = session.GetPlayer().carriedKey) moment.carried = carried->letter;
    for (const Key* key : session.GetMap().keys) moment.keys.push_back(key->transform->WorldPosition());
    for (const Door* door : session.GetMap().doors) moment.doorsOpening.push_back(door->opening);
    return moment;
}

// How many of the frames' events are of `kind`.
long Count(const std::vector<Moment>& trace, FrameEvent::Kind kind)
{
    long count = 0;
    for (const Moment& moment : trace) {
        count += std::count_if(moment.events.begin(), moment.events.end(),
                               [kind](const FrameEvent& event) { return event.kind == kind; });
    }
    return count;
}

class InputReplay : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_EVENTS); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

// The autoplayer plays the map by the desktop's way in, `drop` dropping the first key it takes once more
// on the way, so the game has a drop of its own; every frame is traced and the input recorded.
std::vector<Moment> PlayOnTheDesktop(const std::string& map, InputRecording& recording)
{
    const MapReport check = MapReport::Check(map, ReadMapFile(map));
    EXPECT_TRUE(check.plan) << check.text;
    const Itinerary itinerary(*check.layout, *check.plan);
    GameSession session(map, InputPath::Desktop);
    EXPECT_TRUE(session.Loaded()) << session.EndMessage();
    session.Input().Record(&recording);
    std::vector<Moment> trace;
    session.FollowFrames([&] { trace.push_back(MomentOf(session, Outcome::Running)); });
    const PlayResult play = Autoplayer(session, *check.layout, itinerary, 60L * 60 * 10).Play();
    EXPECT_TRUE(play.won) << play.reason;
    if (!trace.empty() && play.won) trace.back().outcome = Outcome::Won;
    return trace;
}

std::vector<Moment> PlayBack(const std::string& map, const InputRecording& recording, bool& followed)
{
    GameSession session(map);
    EXPECT_TRUE(session.Loaded()) << session.EndMessage();
    session.Input().Play(&recording);
    std::vector<Moment> trace;
    for (size_t frame = 0; frame < recording.size(); ++frame) {
        const Outcome outcome = session.ReplayFrame();
        trace.push_back(MomentOf(session, outcome.kind));
        if (outcome != Outcome::Running) break;
    }
    followed = session.Input().PlaybackFollowed();
    return trace;
}

TEST_F(InputReplay, ADesktopGameOnTheDefaultMazePlaysBackHeadlessToTheBit)
{
    InputRecording recording;
    const std::vector<Moment> recorded = PlayOnTheDesktop("map2.txt", recording);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back().outcome, Outcome::Won);
    EXPECT_GT(Count(recorded, FrameEvent::Kind::KeyTaken), 0);
    EXPECT_GT(Count(recorded, FrameEvent::Kind::KeyDropped), 0);
    EXPECT_GT(Count(recorded, FrameEvent::Kind::DoorOpening), 0);
    ASSERT_EQ(recording.size(), recorded.size());

    bool followed = false;
    const std::vector<Moment> replayed = PlayBack("map2.txt", recording, followed);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t frame = 0; frame < recorded.size(); ++frame) {
        ASSERT_TRUE(replayed[frame] == recorded[frame]) << "frame " << frame;
    }
    EXPECT_TRUE(followed) << "the replay read every recorded command and clock reading, and no more";
}

} // namespace
