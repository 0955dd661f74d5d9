// The autoplay command: its exit status over several maps, the plan-only listing and its usage.

#include "support/ScratchFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the tool from the data folder (the tests' working folder) with `arguments`.
ToolRun RunAutoplay(const std::string& arguments)
{
    return RunTool(AUTOPLAY_PATH, arguments);
}

TEST(AutoplayTool, PlanOnlyListsThePlanWithItsStepsWithoutPlaying)
{
    const ToolRun run = RunAutoplay("--plan-only map1.txt");
    EXPECT_EQ(run.status, 0);
    // Comparing the whole output, not a part of it, also proves that nothing was played: a line
    // reporting a game would break the equality.
    EXPECT_EQ(run.output,
              "map1.txt: plan: step 3: take a at (4,1); step 5: open A at (7,1); step 11: reach the goal at (12,1)\n");
}

TEST(AutoplayTool, ExitStatusIsTheWorstOfTheMaps)
{
    const ScratchFolder scratch;
    const std::string won = scratch.Write("won.txt", "5 3\nWWWWW\nWS0GW\nWWWWW\n");
    // Door A stands between S and G and the map holds no key a, so the goal is out of reach. In
    // won.txt only a floor cell lies between them.
    const std::string closed = scratch.Write("closed.txt", "6 3\nWWWWWW\nWSA0GW\nWWWWWW\n");
    const std::string missing = scratch.Path("missing.txt");
    const ToolRun notWon = RunAutoplay("'" + won + "' '" + closed + "'");
    EXPECT_EQ(notWon.status, 2) << notWon.output;
    EXPECT_NE(notWon.output.find(won + ": won after "), std::string::npos) << notWon.output;
    EXPECT_NE(notWon.output.find(closed + ": not won: "), std::string::npos) << notWon.output;

    // The closed map alone gives 2, yet the pair must give 1: a map that can't be loaded outranks
    // one not won, so "worst" is not the largest number.
    const ToolRun notLoaded = RunAutoplay("'" + closed + "' '" + missing + "'");
    EXPECT_EQ(notLoaded.status, 1) << notLoaded.output;
}

TEST(AutoplayTool, BadCommandLinesPrintTheUsage)
{
    for (const char* arguments : {"", "--max-minutes 0 map1.txt", "--max-minutes x map1.txt", "--fast map1.txt"}) {
        const ToolRun run = RunAutoplay(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // rfind with position 0 can match only at the start, so the usage must come first, though
        // more text may follow.
        EXPECT_EQ(run.output.rfind("Usage: autoplay [--plan-only] [--max-minutes N] MAP...\n", 0), 0u) << arguments;
    }
}

} // namespace
