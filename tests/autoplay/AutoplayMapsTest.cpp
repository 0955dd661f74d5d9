// Playing small maps to the end in the game along the map checker's plan: what is won, what the player
// does on the way, and how a game that cannot be won is reported.

#include "AutoplayRun.h"

#include "MapReport.h"

#include "assets/MapText.h"
#include "support/MapTexts.h"
#include "support/ScratchFolder.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// A map file in a scratch folder of its own for the length of a test.
struct TempMap {
    explicit TempMap(const std::string& text) : path(folder.Write("map.txt", text)) {}

    ScratchFolder folder;  // declared before `path`, which is written into it
    const std::string path;
};

// The texts of what the player did, in order.
std::vector<std::string> EventTexts(const PlayResult& play)
{
    std::vector<std::string> texts;
    for (const PlayEvent& event : play.events) texts.push_back(event.text);
    return texts;
}

struct WonCase {
    const char* name;
    std::string map;
    std::vector<std::string> events;  // what the player does, in order
};

class AutoplayWon : public testing::TestWithParam<WonCase> {};

TEST_P(AutoplayWon, AreWonDoingWhatThePlanSays)
{
    const TempMap map(GetParam().map);
    const AutoplayReport report = AutoplayMap(map.path, {});
    EXPECT_EQ(report.status, 0) << report.text;
    EXPECT_TRUE(report.play.won);
    EXPECT_EQ(EventTexts(report.play), GetParam().events) << report.text;
    EXPECT_NE(report.text.find(map.path + ": won after " + std::to_string(report.play.frames) + " frames (about "),
              std::string::npos)
        << report.text;
}

// Keys cannot be taken in the game's first 3.5 seconds, ten and a half cells of walking: keys meant to be
// passed and dropped lie further away than that.
const std::string walkPastTheDelay(12, '0');

INSTANTIATE_TEST_SUITE_P(
    SmallMaps, AutoplayWon,
    testing::Values(
        WonCase{"KeyAndDoor", CorridorMap("S0a00A00G"),
                {"took a at (3,1)", "opened A at (6,1)", "reached the goal at (9,1)"}},
        WonCase{"KeyDroppedToTakeAnother", CorridorMap("S" + walkPastTheDelay + "ba0AB0G"),
                {"took b at (14,1)", "dropped b at (14,1)", "took a at (15,1)", "opened A at (17,1)",
                 "took b at (14,1)", "opened B at (18,1)", "reached the goal at (20,1)"}},
        // The game would hand over the key, but nothing needs it: no waiting out the first 3.5 seconds.
        WonCase{"KeyOnTheLastWayIsNotWaitedFor", CorridorMap("S0a0G"), {"reached the goal at (5,1)"}},
        WonCase{"TwoDoorsOfOneLetter", CorridorMap("S0a0A0a0A0G"),
                {"took a at (3,1)", "opened A at (5,1)", "took a at (7,1)", "opened A at (9,1)",
                 "reached the goal at (11,1)"}},
        WonCase{"RouteTurnsAtEveryCell",
                MapTextOfRows({"WWWWWWWW", "WS0WWWWW", "WW00WWWW", "WWWa0WWW", "WWWWA0WW", "WWWWW0GW", "WWWWWWWW"}),
                {"took a at (3,3)", "opened A at (4,4)", "reached the goal at (6,5)"}}),
    [](const testing::TestParamInfo<WonCase>& info) { return std::string(info.param.name); });

TEST(AutoplayNotWon, WithoutAPlanAreReportedAtOnceWithTheCheckersVerdict)
{
    const TempMap map(CorridorMap("S0b0A0G"));
    const AutoplayReport report = AutoplayMap(map.path, {});
    EXPECT_EQ(report.status, 2);
    EXPECT_EQ(report.play.frames, 0);
    EXPECT_EQ(report.text.rfind(map.path + ": not won: no plan to play: not solvable: ", 0), 0u) << report.text;
}

TEST(AutoplayNotWon, OutOfTimeIsStuckWhereThePlayerStands)
{
    const TempMap map(CorridorMap("S00000000G"));
    AutoplayOptions options;
    options.maxMinutes = 1.0 / 60;  // one second: 60 frames, three cells of walking east from x = 1.5
    const AutoplayReport report = AutoplayMap(map.path, options);
    EXPECT_EQ(report.status, 2);
    EXPECT_EQ(report.play.frames, 60);
    EXPECT_EQ(report.text, map.path + ": stuck at (4,1) after 60 frames: out of time\n");
}

TEST(AutoplayNotWon, MissingFileIsNotLoaded)
{
    const AutoplayReport report = AutoplayMap("/tmp/autoplay-no-such-map.txt", {});
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.text.rfind("/tmp/autoplay-no-such-map.txt: not loaded: ", 0), 0u) << report.text;
}

struct StoppedCase {
    const char* name;
    std::string planned;  // the grid the plan is made on
    std::string built;    // the level the game builds
    std::string where;
    std::string reason;
};

class AutoplayStopped : public testing::TestWithParam<StoppedCase> {};

// A plan made on one grid and played in a game built from another: where the game stops the player, the
// report says where and by what, within half a minute of play without gain.
TEST_P(AutoplayStopped, IsStuckWhereTheGameStopsThePlayer)
{
    const MapReport check = MapReport::Check("planned", ReadMapText(GetParam().planned));
    ASSERT_TRUE(check.plan);
    const TempMap built(GetParam().built);
    const Itinerary itinerary(*check.layout, *check.plan);
    PlayResult play;
    {
        // The session swallows standard output while it lives, so the checks come after it.
        GameSession session(built.path);
        play = session.Loaded() ? Autoplayer(session, *check.layout, itinerary, 100000).Play() : PlayResult{};
    }
    EXPECT_FALSE(play.won);
    EXPECT_EQ(play.where, GetParam().where);
    EXPECT_EQ(play.reason, GetParam().reason);
    EXPECT_LT(play.frames, 60 * 60);
}

INSTANTIATE_TEST_SUITE_P(
    GridAndGameDiffer, AutoplayStopped,
    testing::Values(
        StoppedCase{"WallWhereTheGridIsOpen", CorridorMap("S0000G"), CorridorMap("S0W00G"), "(2,1)",
                    "blocked by the wall at (3,1) on the way to (3,1) with no key in hand"},
        StoppedCase{"KeyOfAnotherLetter", CorridorMap("S0a0A0G"), CorridorMap("S0b0A0G"), "(4,1)",
                    "door A at (5,1) not opened with key b"}),
    [](const testing::TestParamInfo<StoppedCase>& info) { return std::string(info.param.name); });

} // namespace
