// The mapgen program as a map author runs it: its help, the map written to a file, the smallest and
// largest mazes it makes, and the sizes and door counts it refuses rather than change.

#include "support/ScratchFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

ToolRun RunMapGen(const std::string& arguments)
{
    return RunTool(MAPGEN_PATH, arguments);
}

TEST(MapGenTool, HelpPrintsTheUsageAndSucceeds)
{
    for (const std::string arguments : {"--help", "-h", "--size 9 --help"}) {
        const ToolRun run = RunMapGen(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.output.rfind("Usage: mapgen ", 0), 0u) << arguments << ": " << run.output;
    }
}

// -o writes the very bytes standard output gets, under a name that is not ASCII too.
TEST(MapGenTool, OutputFileHoldsTheMap)
{
    ScratchFolder scratch;
    const std::string path = (scratch.Root() / "labyrinthe-été.txt").string();
    const std::string options = "--size 15 --doors 2 --seed 3 --name 'my maze'";
    const ToolRun written = RunMapGen(options + " -o '" + path + "'");
    EXPECT_EQ(written.status, 0) << written.output;
    EXPECT_EQ(written.output, "");
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const ToolRun printed = RunMapGen(options);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(text.str(), printed.output);
    EXPECT_EQ(text.str().rfind("15 15\n# my maze\n# Made by: mapgen --size 15 --doors 2 --carry-every 3 --seed 3\n", 0),
              0u)
        << text.str();
}

struct Refusal {
    std::string arguments;
    std::string message;  // the whole output: standard error, nothing on standard output
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.arguments;
}

class MapGenRefusalTest : public testing::TestWithParam<Refusal> {};

// A size or a door count mapgen cannot make ends with a message and status 1, and writes no map.
TEST_P(MapGenRefusalTest, SaysWhatItCannotMake)
{
    ScratchFolder scratch;
    const std::string path = (scratch.Root() / "new.txt").string();
    const ToolRun run = RunMapGen(GetParam().arguments + " -o '" + path + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "mapgen: " + GetParam().message + "\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Options, MapGenRefusalTest,
    testing::Values(Refusal{"--size 30", "--size 30: the size must be odd, from 7 to 1001"},
                    Refusal{"--size 5", "--size 5: the size must be odd, from 7 to 1001"},
                    Refusal{"--size 1003", "--size 1003: the size must be odd, from 7 to 1001"},
                    Refusal{"--doors 101", "--doors 101: the number of doors must be from 0 to 100"},
                    Refusal{"--size 9 --doors 50",
                            "this 9 by 9 maze (--seed 1) has room for 4 of the 50 doors asked for: ask for fewer "
                            "doors, a larger size or another seed"}),
    [](const testing::TestParamInfo<Refusal>& info) {
        std::string name = info.param.arguments;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

// The bounds themselves are made: the smallest size, and the largest with the most doors.
TEST(MapGenTool, MakesTheSmallestAndTheLargestMaze)
{
    for (const std::string size : {"7", "1001"}) {
        const ToolRun run = RunMapGen("--size " + size + " --doors " + (size == "7" ? "0" : "100"));
        EXPECT_EQ(run.status, 0) << size << ": " << run.output.substr(0, 200);
        EXPECT_EQ(run.output.rfind(size + " " + size + "\n", 0), 0u) << size << ": " << run.output.substr(0, 200);
    }
}

TEST(MapGenTool, BadCommandLinePrintsTheUsageAndFails)
{
    for (const std::string arguments : {"--frobnicate 3", "--size", "--size x", "--seed -1", "-o"}) {
        const ToolRun run = RunMapGen(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.output.rfind("Usage: mapgen ", 0), 0u) << arguments << ": " << run.output;
    }
}

// Without --doors a small maze gets the doors it has room for.
TEST(MapGenTool, DefaultDoorsFitTheMaze)
{
    const ToolRun run = RunMapGen("--size 9");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("9 9\n# A generated maze\n# Made by: mapgen --size 9 --doors 10 ", 0), 0u) << run.output;
}

TEST(MapGenTool, UnwritableFileFails)
{
    const ToolRun run = RunMapGen("--size 7 -o /no/such/folder/new.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "mapgen: could not write /no/such/folder/new.txt\n");
}

} // namespace
