/*
 * Feeds map files, good and bad, through the loader and compares the console text and the built
 * objects. The header is read first, then the rows, each echoed before its width is checked, then
 * the number of rows; only after that are the models checked and the level built. A refusal on the
 * way builds nothing, and its message follows the echo of the rows already read. Unknown
 * characters are different: they are reported while building and leave the load successful.
 */
#include "MapLoadingFixture.h"

#include "support/ConsoleCapture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

TEST_F(MapFile, CommentsEmptyLinesAndCarriageReturnsAreNotRows)
{
    const std::unique_ptr<Map> map =
        Load("3 2\r\n# a comment\r\n\r\nW0W\r\n# between rows\r\n\n\r\nWSW\r\n# after the rows\r\n\n");
    EXPECT_EQ(printed, "Row 0: W0W\nRow 1: WSW\n");
    // W0W gives 2 + 2 + 2 objects and WSW 2 + 3 + 2, so 13 in all; a comment or blank line taken
    // for a row would have failed the width check.
    EXPECT_EQ(map->objects.size(), 13u);
    ASSERT_NE(map->spawn, nullptr);
    ExpectNear(map->GetSpawnPosition(), {1.5f, 1.5f, 0.5f}, "spawn");
}

TEST_F(MapFile, UnrecognisedCharactersLeaveTheirCellEmptyAndLoadingGoesOn)
{
    // The messages come in build order, by column: tab, then # and g, then s and w, then blank and
    // F. A # inside a row is a cell, not a comment, and s and w are not S and W.
    const std::unique_ptr<Map> map = Load("4 2\nW#s \n\tgwF\n");
    EXPECT_EQ(printed,
              "Row 0: W#s \nRow 1: \tgwF\n"
              "Unrecognized character '\t'"
              "Unrecognized character '#'Unrecognized character 'g'"
              "Unrecognized character 's'Unrecognized character 'w'"
              "Unrecognized character ' 'Unrecognized character 'F'");
    ExpectObjects(*map, models,
                  {{"Wall", 0, {0.5f, 0.5f, 0.65f}, 0.0f, 1.3f, 0}, {"Tile", 0, {0.5f, 0.5f, 1.8f}, 1.3f, 2.3f, 1}});
}

TEST_F(MapFile, MapsWithoutRowsBuildNothing)
{
    // With no rows there is nothing to compare with the width, so even 2000000000 and -3 pass, and
    // the height 0 matches.
    for (const std::string text : {"0 0\n", "7 0\n# only a comment\n", "2000000000 0", "-3 0\n", "-3 0\n# no rows\n"}) {
        const std::unique_ptr<Map> map = Load(text);
        EXPECT_EQ(printed, "") << text;
        EXPECT_TRUE(map->objects.empty()) << text;
    }
}

// A map file that must be refused: everything printed, the echo of the rows read before it included.
struct FailureCase {
    std::string name;
    std::string text;
    std::string printed;
};

class Refused : public MapFile, public testing::WithParamInterface<FailureCase> {};

TEST_P(Refused, PrintsTheEchoThenTheMessageAndBuildsNothing)
{
    EXPECT_EQ(LoadFailing(GetParam().text), GetParam().printed);
}

// A row of wrong width stops the reading, so RowTooShort never echoes WGW, while a surplus row is
// still echoed and counted before the height is judged. Text after the height on the header line
// counts as a row: two blanks there are a row 0 of width 2. A commented row, as in TooFewRows, is
// not counted.
INSTANTIATE_TEST_SUITE_P(
    Loader, Refused,
    testing::Values(
        FailureCase{"RowTooShort", "3 3\nW0W\nWS\nWGW\n", "Row 0: W0W\nRow 1: WS\nRow 1 of map had incorrect width of 2\n"},
        FailureCase{"RowTooLong", "3 1\nW0WW\n", "Row 0: W0WW\nRow 0 of map had incorrect width of 4\n"},
        FailureCase{"BlanksAfterTheHeight", "3 1  \nW0W\n", "Row 0:   \nRow 0 of map had incorrect width of 2\n"},
        FailureCase{"TooManyRows", "3 2\nW0W\nWSW\nWGW\n",
                    "Row 0: W0W\nRow 1: WSW\nRow 2: WGW\nMap had incorrect height of 3\n"},
        FailureCase{"TooFewRows", "3 2\n\nW0W\n# WSW\n", "Row 0: W0W\nMap had incorrect height of 1\n"},
        FailureCase{"EmptyFile", "",
                    "Map header must start with the width and the height as two whole numbers. Exiting...\n"},
        FailureCase{"WordsForNumbers", "three two\nW0W\n",
                    "Map header must start with the width and the height as two whole numbers. Exiting...\n"},
        FailureCase{"OneNumber", "3\n",
                    "Map header must start with the width and the height as two whole numbers. Exiting...\n"},
        FailureCase{"NumberTooLarge", "3 99999999999\nW0W\n",
                    "Map header must start with the width and the height as two whole numbers. Exiting...\n"},
        // A negative size meets the ordinary checks: no row is -3 wide, no count of rows is -2.
        FailureCase{"NegativeWidth", "-3 2\nW0W\nWSW\n", "Row 0: W0W\nRow 0 of map had incorrect width of 3\n"},
        FailureCase{"NegativeHeight", "3 -2\nW0W\nWSW\n", "Row 0: W0W\nRow 1: WSW\nMap had incorrect height of 2\n"},
        FailureCase{"NegativeHeightNoRows", "3 -1\n", "Map had incorrect height of 0\n"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The file reaches the map reader byte for byte: only a carriage return just before a line feed (or at
// the very end) is dropped; any other is part of its line.
TEST_F(MapFile, CarriageReturnsReachTheReaderAsStored)
{
    // Where two carriage returns precede a line feed only the second goes, which leaves a row of
    // width 1 rather than an empty line. The byte 0x1a does not end the file; it too is a row,
    // refused for its width before the height is checked.
    const struct {
        std::string text, echo, error;
    } cases[] = {
        {"3 1\r\nW0W\r\n", "Row 0: W0W\n", ""},
        {"3 1\nW\rW\n", "Row 0: W\rW\n", ""},
        {"3 1\nWSW\r", "Row 0: WSW\n", ""},
        {"2 1\r\n\r\r\nW0\n", "Row 0: \r\n", "Row 0 of map had incorrect width of 1\n"},
        {"2 1\nW0\n\x1a\n", "Row 0: W0\nRow 1: \x1a\n", "Row 1 of map had incorrect width of 1\n"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        const MapReadResult read = ReadMapFile(path);
        EXPECT_EQ(read.echo, c.echo) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_EQ(read.ok, c.error.empty()) << c.text;
    }
}

// A map that cannot be read, a folder among them, is one that cannot be opened.
TEST_F(MapFile, MissingFileOrFolderIsNamedInTheMessage)
{
    path = folder.Path("no such map.txt");
    EXPECT_EQ(LoadFailing("", false), "Failed to open file \"" + path + "\". Exiting.\n");
    path = folder.Path("somefolder");
    std::filesystem::create_directory(path);
    EXPECT_EQ(LoadFailing("", false), "Failed to open file \"" + path + "\". Exiting.\n");
}

TEST_F(MapFile, EveryModelMustBeLoadedBeforeBuilding)
{
    Model* ModelRegistry::*const fields[] = {&ModelRegistry::cube, &ModelRegistry::knot, &ModelRegistry::mjolnir,
                                             &ModelRegistry::sphere, &ModelRegistry::goalCrystal};
    for (Model* ModelRegistry::*field : fields) {
        // Restores all five models, so that exactly one is missing in each pass.
        SetUp();
        registry.*field = nullptr;
        EXPECT_EQ(LoadFailing("1 1\nS\n"), "Row 0: S\nModels failed to initialize for map. Exiting...\n");
    }
    // The file's own faults are reported first.
    registry.cube = nullptr;
    // The goal crystal is still missing from the last pass and the cube is now too, yet the height
    // of 1 against 2 is what gets reported.
    EXPECT_EQ(LoadFailing("1 2\nS\n"), "Row 0: S\nMap had incorrect height of 1\n");
}

// Every map shipped in data/ loads with the real models, which the tests find in their working directory.
TEST(ShippedMaps, EveryMapLoadsWithTheRealModels)
{
    for (const char* file : modelFiles) {
        if (!std::filesystem::exists(file)) {
            GTEST_SKIP() << file << " is not in the working directory (run from data/)";
        }
    }
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(MAZE_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, so this asks for names beginning with
        // map.
        if (name.rfind("map", 0) == 0 && entry.path().extension() == ".txt") {
            maps.push_back(entry.path());
        }
    }
    // An empty folder is a skip, not a pass that checked nothing.
    if (maps.empty()) {
        GTEST_SKIP() << "no map*.txt in " << MAZE_DATA_DIR;
    }
    ModelRegistry registry;
    ConsoleCapture capture;
    ASSERT_EQ(registry.LoadModels(), std::nullopt);
    for (const auto& map : maps) {
        const Result<std::unique_ptr<Map>> level = LoadLevel(map.string(), registry, LevelBuilder::DefaultThreads());
        if (!level) {
            ADD_FAILURE() << map << " refused: " << level.Error().message;
            continue;
        }
        EXPECT_FALSE((*level)->objects.empty()) << map;
        EXPECT_EQ((*level)->MissingSpawnOrGoal(), std::nullopt) << map;
    }
    // An unknown character does not refuse a map, so the captured text is where this test looks
    // for one.
    const std::string printed = capture.Text();
    EXPECT_EQ(printed.find("Unrecognized"), std::string::npos) << printed;
}

} // namespace
