#include "MapLoadingFixture.h"

#include "world/LevelBuilder.h"
#include "support/ConsoleCapture.h"

#include <algorithm>
#include <filesystem>

namespace {

// The map file's format and its failures.
class MapFile : public MapLoading {};

TEST_F(MapFile, CommentsEmptyLinesAndCarriageReturnsAreNotRows)
{
    const std::unique_ptr<Map> map =
        Load("3 2\r\n# a comment\r\n\r\nW0W\r\n# between rows\r\n\n\r\nWSW\r\n# after the rows\r\n\n");
    EXPECT_EQ(printed, "Row 0: W0W\nRow 1: WSW\n");
    EXPECT_EQ(map->objects.size(), 13u);
    ASSERT_NE(map->spawn, nullptr);
    ExpectNear(map->GetSpawnPosition(), {1.5f, 1.5f, 0.5f}, "spawn");
}

TEST_F(MapFile, UnrecognisedCharactersLeaveTheirCellEmptyAndLoadingGoesOn)
{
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

TEST_F(MapFile, MissingFileIsNamedInTheMessage)
{
    path = folder.Path("no such map.txt");
    EXPECT_EQ(LoadFailing("", false), "Failed to open file \"" + path + "\". Exiting.\n");
}

TEST_F(MapFile, EveryModelMustBeLoadedBeforeBuilding)
{
    Model* ModelRegistry::*const fields[] = {&ModelRegistry::cube, &ModelRegistry::knot, &ModelRegistry::mjolnir,
                                             &ModelRegistry::sphere, &ModelRegistry::goalCrystal};
    for (Model* ModelRegistry::*field : fields) {
        SetUp();
        registry.*field = nullptr;
        EXPECT_EQ(LoadFailing("1 1\nS\n"), "Row 0: S\nModels failed to initialize for map. Exiting...\n");
    }
    // The file's own faults are reported first.
    registry.cube = nullptr;
    EXPECT_EQ(LoadFailing("1 2\nS\n"), "Row 0: S\nMap had incorrect height of 1\n");
}

TEST_F(MapFile, BuilderReadsOnlyTheCellsAGridReallyHolds)
{
    MapGrid grid{3, 2, {"W", "0S"}};
    ConsoleCapture capture;
    const std::unique_ptr<Map> map = LevelBuilder(registry).Build(grid);
    EXPECT_EQ(capture.Text(), "");
    EXPECT_EQ(map->objects.size(), 7u);
    EXPECT_TRUE(LevelBuilder(registry).Build(MapGrid{1, 2, {"W"}})->objects.empty());
}

// Everything the map and the frame read of an object, compared exactly.
void ExpectSameObject(const GameObject& made, const GameObject& expected, const std::string& where)
{
    EXPECT_EQ(KindOf(&made), KindOf(&expected)) << where;
    EXPECT_EQ(made.model, expected.model) << where;
    EXPECT_EQ(made.transform->worldTransform, expected.transform->worldTransform) << where;
    EXPECT_EQ(made.boundingBox->minCorner->worldTransform, expected.boundingBox->minCorner->worldTransform) << where;
    EXPECT_EQ(made.boundingBox->maxCorner->worldTransform, expected.boundingBox->maxCorner->worldTransform) << where;
    EXPECT_EQ(made.color, expected.color) << where;
    EXPECT_EQ(made.textureIndex, expected.textureIndex) << where;
    EXPECT_EQ(made.IsSolid(), expected.IsSolid()) << where;
    EXPECT_EQ(made.map != nullptr, expected.map != nullptr) << where;
}

// A level large enough to be made on several threads is the level one thread makes: the same objects in
// the same order, the same keys and doors in order, the last spawn and goal, the same report of
// unrecognised characters.
TEST_F(MapFile, LargeLevelsMadeOnSeveralThreadsEqualTheOneThreadLevel)
{
    const std::string pattern = "W0AaSGBb#ECc W0Dd";
    MapGrid grid{97, 83, {}};
    for (int row = 0; row < grid.height; ++row) {
        std::string line;
        for (int column = 0; column < grid.width; ++column) {
            line += pattern[static_cast<size_t>(column * 7 + row * 3) % pattern.size()];
        }
        grid.rows.push_back(line);
    }
    ConsoleCapture oneCapture;
    const std::unique_ptr<Map> one = LevelBuilder(registry, 1).Build(grid);
    const std::string onePrinted = oneCapture.Text();
    for (unsigned threads : {2u, 3u, 8u}) {
        ConsoleCapture capture;
        const std::unique_ptr<Map> many = LevelBuilder(registry, threads).Build(grid);
        EXPECT_EQ(capture.Text(), onePrinted) << threads;
        ASSERT_EQ(many->objects.size(), one->objects.size()) << threads;
        for (size_t index = 0; index < one->objects.size(); ++index) {
            ExpectSameObject(*many->objects[index], *one->objects[index],
                             std::to_string(threads) + " threads, object " + std::to_string(index));
            if (HasFailure()) {
                return; // the first difference says it all
            }
        }
        const auto indexOf = [](const Map& map, const GameObject* object) {
            return std::find(map.objects.begin(), map.objects.end(), object) - map.objects.begin();
        };
        ASSERT_EQ(many->keys.size(), one->keys.size());
        for (size_t k = 0; k < one->keys.size(); ++k) {
            EXPECT_EQ(indexOf(*many, many->keys[k]), indexOf(*one, one->keys[k])) << "key " << k;
        }
        ASSERT_EQ(many->doors.size(), one->doors.size());
        for (size_t d = 0; d < one->doors.size(); ++d) {
            EXPECT_EQ(indexOf(*many, many->doors[d]), indexOf(*one, one->doors[d])) << "door " << d;
        }
        EXPECT_EQ(indexOf(*many, many->spawn), indexOf(*one, one->spawn));
        EXPECT_EQ(indexOf(*many, many->goal), indexOf(*one, one->goal));
    }
    EXPECT_GT(one->keys.size(), 100u);
    EXPECT_NE(onePrinted.find("Unrecognized character '#'"), std::string::npos);
}

// Every map shipped in data/ loads with the real models, which the tests find in their working directory.
TEST(ShippedMaps, EveryMapLoadsWithTheRealModels)
{
    for (const char* file : {"models/cube.txt", "models/knot.txt", "models/mjolnir.obj", "models/sphere.txt",
                             "models/goal_crystal.obj"}) {
        if (!std::filesystem::exists(file)) {
            GTEST_SKIP() << file << " is not in the working directory (run from data/)";
        }
    }
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(MAZE_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("map", 0) == 0 && entry.path().extension() == ".txt") {
            maps.push_back(entry.path());
        }
    }
    if (maps.empty()) {
        GTEST_SKIP() << "no map*.txt in " << MAZE_DATA_DIR;
    }
    ModelRegistry registry;
    ProcessExitThrows throws;
    ConsoleCapture capture;
    try {
        registry.LoadModels();
        for (const auto& map : maps) {
            std::unique_ptr<Map> level = LoadLevel(map.string(), registry);
            EXPECT_FALSE(level->objects.empty()) << map;
            EXPECT_NE(level->spawn, nullptr) << map;
            EXPECT_NE(level->goal, nullptr) << map;
        }
    } catch (const ProcessExit& exit) {
        ADD_FAILURE() << "refused: " << exit.what();
    }
    const std::string printed = capture.Text();
    EXPECT_EQ(printed.find("Unrecognized"), std::string::npos) << printed;
}

} // namespace
