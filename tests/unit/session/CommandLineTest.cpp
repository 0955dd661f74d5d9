/*
 * Feeds argument lists to ParseCommandLine and checks whether each is accepted and, if so, the
 * resulting size and map name. A separate test pins the usage text character for character.
 */
#include "session/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ParseCase {
    std::vector<const char*> arguments;  // after the program name
    bool accepted;
    int width;
    int height;
    bool sizeGiven;
    const char* mapFile;
};

class CommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, ParsesLikeFormattedInput)
{
    const ParseCase& c = GetParam();
    // The parser expects the program name at index 0, as main receives it, so the row's arguments
    // start at index 1.
    std::vector<const char*> argv{"maze"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    CommandLine options;
    ASSERT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options), c.accepted);
    // After a refusal the options are not examined, so the sizes and names in those rows are only
    // filler.
    if (!c.accepted) {
        return;
    }
    EXPECT_EQ(options.width, c.width);
    EXPECT_EQ(options.height, c.height);
    EXPECT_EQ(options.sizeGiven, c.sizeGiven);
    EXPECT_EQ(options.mapFile, c.mapFile);
}

// Numbers follow C prefixes: 010 is octal 8 and 0x100 is 256, while text after the second number
// is ignored. When an option is repeated the last one counts. The word after -m is taken as the
// map name even if it looks like an option, and a bare word is skipped.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        ParseCase{{}, true, 1536, 864, false, "map2.txt"},
        ParseCase{{"-w", "800x600"}, true, 800, 600, true, "map2.txt"},
        ParseCase{{"-w", "010x010"}, true, 8, 8, true, "map2.txt"},
        ParseCase{{"-w", "0x100x200"}, true, 256, 200, true, "map2.txt"},
        ParseCase{{"-w", "800x600junk"}, true, 800, 600, true, "map2.txt"},
        ParseCase{{"-w", "-5x+7"}, true, -5, 7, true, "map2.txt"},
        ParseCase{{"-w", "800"}, false, 0, 0, false, ""},
        ParseCase{{"-w", "800x"}, false, 0, 0, false, ""},
        ParseCase{{"-w", "x600"}, false, 0, 0, false, ""},
        ParseCase{{"-q"}, false, 0, 0, false, ""},
        ParseCase{{"-"}, false, 0, 0, false, ""},
        ParseCase{{"-w"}, false, 0, 0, false, ""},
        ParseCase{{"-m"}, false, 0, 0, false, ""},
        ParseCase{{"map1.txt"}, true, 1536, 864, false, "map2.txt"},
        ParseCase{{"-map", "map1.txt"}, true, 1536, 864, false, "map1.txt"},
        ParseCase{{"-m", "a.txt", "-m", "b.txt"}, true, 1536, 864, false, "b.txt"},
        ParseCase{{"-w", "800x600", "-w", "320x240"}, true, 320, 240, true, "map2.txt"},
        ParseCase{{"-m", "-w", "-w", "10x20"}, true, 10, 20, true, "-w"},
        ParseCase{{"-m", "my maze.txt"}, true, 1536, 864, false, "my maze.txt"}));

TEST(UsageText, IsExactlyTheSixLines)
{
    EXPECT_STREQ(usageText,
                 "Usage:\n-w 'width'x'height'\n   Example: -w 800x600\n-m map\n"
                 "   This map must be in the root of the directory the game's being run from.\n"
                 "   Example: -m map1.txt\n");
}

} // namespace
