// Small maps through the whole check: problems, verdict and plan as a map author reads them.

#include "MapReport.h"

#include "assets/MapText.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

struct MapCase {
    std::string name;
    std::string map;
    int status;
    std::string verdict;                // the verdict line, without the "map: " prefix
    std::string plan;                   // the plan line, without "map: plan: "; empty: not checked
    std::vector<std::string> problems;  // every problem line, without "map: problem: "
};

// The report's lines that start with `prefix`, with the prefix cut off.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line.substr(prefix.size()));
        }
    }
    return lines;
}

// The verdict line: the one after the problems that says solvable or not.
std::string VerdictLine(const std::string& text)
{
    for (const std::string& line : LinesStarting(text, "map: ")) {
        if (line.rfind("solvable", 0) == 0 || line.rfind("not ", 0) == 0) {
            return line;
        }
    }
    return "";
}

class MapReportTest : public testing::TestWithParam<MapCase> {};

TEST_P(MapReportTest, GivesVerdictPlanAndProblems)
{
    const MapCase& expected = GetParam();
    const MapReport report = MapReport::Check("map", ReadMapText(expected.map));
    EXPECT_EQ(report.status, expected.status) << report.text;
    EXPECT_EQ(VerdictLine(report.text), expected.verdict) << report.text;
    if (!expected.plan.empty()) {
        EXPECT_EQ(LinesStarting(report.text, "map: plan: "), std::vector<std::string>{expected.plan});
    }
    EXPECT_EQ(LinesStarting(report.text, "map: problem: "), expected.problems);
    EXPECT_EQ(report.plan.has_value(), expected.status == 0);
}

const MapCase cases[] = {
    {"KeyThenDoorThenGoal",
     "9 3\nWWWWWWWWW\nWS0a0A0GW\nWWWWWWWWW\n",
     0,
     "solvable in 6 steps",
     "take a at (3,1), open A at (5,1), reach the goal at (7,1)",
     {}},
    {"KeyBehindItsOwnDoor",
     "9 3\nWWWWWWWWW\nWS0A0a0GW\nWWWWWWWWW\n",
     2,
     "not solvable: door A at (3,1) needs a key a, and none can be reached",
     "",
     {}},
    {"TwoDoorsOfOneLetterWithOneKey",
     "9 3\nWWWWWWWWW\nWSa0A0AGW\nWWWWWWWWW\n",
     2,
     "not solvable: every way to the goal passes 2 doors A, and the map has only 1 key a",
     "",
     {}},
    // Enough keys are counted, but b lies behind a door A, so the only a must open it and none is left.
    {"OnlyKeySpentOnTheWayToAnother",
     "9 5\nWWWWWWWWW\nWSa0B0AGW\nWWAWWWWWW\nWWbWWWWWW\nWWWWWWWWW\n",
     2,
     "not solvable: door A at (6,1) needs a key a, and every key a in reach is spent on another door",
     "",
     {}},
    {"KeyRunsOutBeforeTheDoorCanBeTouched",
     "10 5\nWWWWWWWWWW\nWSa0B0AGBW\nWWAWWWWWWW\nWWbWWWWWWW\nWWWWWWWWWW\n",
     2,
     "not solvable: after opening A at (2,2), every way to the goal passes 1 door A, and no key a is left",
     "",
     {}},
    {"DoorWithNoKeyAnywhere",
     "7 3\nWWWWWWW\nWS0C0GW\nWWWWWWW\n",
     2,
     "not solvable: door C at (3,1) needs a key c, and the map has none",
     "",
     {"door C at (3,1) has no key c"}},
    // Going for a, the player walks into b and picks it up, so b must be dropped; a is then carried past b.
    {"KeyDroppedToTakeAnother",
     "10 3\nWWWWWWWWWW\nWS0baAB0GW\nWWWWWWWWWW\n",
     0,
     "solvable in 9 steps",
     "take b at (3,1), drop b at (3,1), take a at (4,1), open A at (5,1), take b at (3,1), open B at (6,1), "
     "reach the goal at (8,1)",
     {}},
    // The first door A in the game's order is a dead end: spending the only key there strands the player.
    {"OrderOfSpendingKeysMatters",
     "13 3\nWWWWWWWWWWWWW\nW0A0Sa0A0aAGW\nWWWWWWWWWWWWW\n",
     0,
     "solvable in 7 steps",
     "take a at (5,1), open A at (7,1), take a at (9,1), open A at (10,1), reach the goal at (11,1)",
     {}},
    // Two letters: key b opens the way to the second a, and spending a on the near door A first is wrong.
    {"KeysOfTwoLettersInTurn",
     "11 6\nWWWWWWWWWWW\nWSaWWWWWWWW\nW00A0bBaAGW\nWAWWWWWWWWW\nW0WWWWWWWWW\nWWWWWWWWWWW\n",
     0,
     "solvable in 9 steps",
     "take a at (2,1), open A at (3,2), take b at (5,2), open B at (6,2), take a at (7,2), open A at (8,2), "
     "reach the goal at (9,2)",
     {}},
    // A door in the open blocks nothing: the player walks round it.
    {"DoorWithAWayAroundIt",
     "7 4\nWWWWWWW\nWS0A0GW\nW00000W\nWWWWWWW\n",
     0,
     "solvable in 6 steps",
     "reach the goal at (5,1)",
     {"door A at (3,1) has no key a", "door A at (3,1) is not between two walls: the player may slip past it"}},
    // The only way to the goal is out through one gap in the border and back in through another.
    {"OpenOuterWallIsWalkedAround",
     "7 3\nWWWWWWW\n0SWWWG0\nWWWWWWW\n",
     0,
     "solvable in 16 steps",
     "reach the goal at (5,1)",
     {"gap in the outer wall at (0,1): the player can walk off the grid there",
      "gap in the outer wall at (6,1): the player can walk off the grid there"}},
    {"GoalWalledOff",
     "7 3\nWWWWWWW\nWS0W0GW\nWWWWWWW\n",
     2,
     "not solvable: the goal at (5,1) is walled off from the spawn at (1,1)",
     "",
     {}},
    {"GoalWalledOffBehindDoorsLeadingElsewhere",
     "8 4\nWWWWWWWW\nWSaA0WGW\nWWWWWWWW\nWWWWWWWW\n",
     2,
     "not solvable: the goal at (6,1) is walled off from the spawn at (1,1)",
     "",
     {}},
    {"EveryKindOfProblem",
     "8 4\nWWWWWWWW\nWS0x0cGW\nWS0D00GW\nWWWWWWWW\n",
     0,
     "solvable in 6 steps",
     "",
     {"2 spawns (S) at (1,1), (1,2): the player starts at the last one, (1,2)",
      "2 goals (G) at (6,1), (6,2): touching any of them wins; the player starts facing the last one, (6,2)",
      "unrecognised character 'x' at (3,1): the cell stays empty and can be walked through",
      "key c at (5,1) has no door C", "door D at (3,2) has no key d",
      "door D at (3,2) is not between two walls: the player may slip past it"}},
    {"UnprintableCharacterShownAsItsByte",
     "5 3\nWWWWW\nWS\tGW\nWWWWW\n",
     0,
     "solvable in 2 steps",
     "reach the goal at (3,1)",
     {"unrecognised character '\\x09' at (2,1): the cell stays empty and can be walked through"}},
    {"NoSpawn",
     "5 3\nWWWWW\nW00GW\nWWWWW\n",
     2,
     "not solvable: there is no spawn (S), so the game stops at start-up",
     "",
     {"no spawn (S): the game stops at start-up"}},
    {"NoGoal",
     "5 3\nWWWWW\nWS00W\nWWWWW\n",
     2,
     "not solvable: there is no goal (G), so the game stops at start-up",
     "",
     {"no goal (G): the game stops at start-up"}},
};

INSTANTIATE_TEST_SUITE_P(SmallMaps, MapReportTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<MapCase>& info) { return info.param.name; });

// A map the game refuses prints exactly what the game prints, and then only that it was not loaded.
TEST(MapReportLoadTest, MapThatDoesNotLoadGivesTheGameEchoAndError)
{
    const MapReport report = MapReport::Check("map", ReadMapText("3 2\nW0W\nWS\n"));
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.text, "Row 0: W0W\nRow 1: WS\nRow 1 of map had incorrect width of 2\n"
                           "map: not loaded: the game would stop with the message above\n");
    EXPECT_EQ(report.layout, nullptr);
}

// A map without rows is empty whatever width it declares: none of them makes the checker size a grid by it.
TEST(MapReportLoadTest, MapWithoutRowsIsEmptyWhateverItsWidth)
{
    for (const char* text : {"2147483647 0\n", "2000000000 0\n", "-3 0\n"}) {
        const MapReport report = MapReport::Check("map", ReadMapText(text));
        EXPECT_EQ(report.status, 2) << text;
        EXPECT_EQ(report.text, "map: 0 by 0, 0 keys, 0 doors\n"
                               "map: problem: no spawn (S): the game stops at start-up\n"
                               "map: problem: no goal (G): the game stops at start-up\n"
                               "map: not solvable: there is no spawn (S), so the game stops at start-up\n")
            << text;
    }
}

TEST(MapReportLoadTest, MapThatLoadsGivesTheEchoASummaryAndTheVerdict)
{
    const MapReport report = MapReport::Check("m.txt", ReadMapText("4 3\nWWWW\nWSGW\nWWWW\n"));
    EXPECT_EQ(report.text, "Row 0: WWWW\nRow 1: WSGW\nRow 2: WWWW\nm.txt: 4 by 3, 0 keys, 0 doors\n"
                           "m.txt: solvable in 1 step\nm.txt: plan: reach the goal at (2,1)\n");
}

} // namespace

namespace {

struct LimitCase {
    std::string name;
    std::string map;
    CheckLimits limits;
    int status;
    std::string verdict;
    std::string plan;
};

class MapReportLimitTest : public testing::TestWithParam<LimitCase> {};

// With the shortest-plan search out of budget the plan comes from the door search, without the doors the
// goal does not need; with the door search out of budget the map is not called solvable.
TEST_P(MapReportLimitTest, SettlesForLessWhenOutOfBudget)
{
    const LimitCase& expected = GetParam();
    const MapReport report = MapReport::Check("map", ReadMapText(expected.map), expected.limits);
    EXPECT_EQ(report.status, expected.status) << report.text;
    EXPECT_EQ(VerdictLine(report.text), expected.verdict) << report.text;
    const std::vector<std::string> plans = LinesStarting(report.text, "map: plan: ");
    EXPECT_EQ(plans, expected.plan.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected.plan});
}

const std::string plainPlan = " (a plan found without the full search; a shorter one may exist)";

const LimitCase limitCases[] = {
    // Two keys for two doors: both doors are safe to open, but only the one on the way is walked to.
    {"PlainPlanLeavesOutNeedlessDoors",
     "9 5\nWWWWWWWWW\nWSaa0A0GW\nWWWWAWWWW\nWWWW0WWWW\nWWWWWWWWW\n",
     {50000, 0},
     0,
     "solvable in 6 steps" + plainPlan,
     "take a at (2,1), open A at (5,1), reach the goal at (7,1)"},
    {"PlainPlanSpendsKeysInTheRightOrder",
     "13 3\nWWWWWWWWWWWWW\nW0A0Sa0A0aAGW\nWWWWWWWWWWWWW\n",
     {50000, 0},
     0,
     "solvable in 7 steps" + plainPlan,
     "take a at (5,1), open A at (7,1), take a at (9,1), open A at (10,1), reach the goal at (11,1)"},
    {"DoorSearchGivesUp",
     "13 3\nWWWWWWWWWWWWW\nW0A0Sa0A0aAGW\nWWWWWWWWWWWWW\n",
     {1, 0},
     2,
     "not shown solvable: the search gave up after 1 combination of open doors",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Budgets, MapReportLimitTest, testing::ValuesIn(limitCases),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

} // namespace
