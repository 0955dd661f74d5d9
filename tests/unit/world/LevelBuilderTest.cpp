// The level builder on grids already read: only the cells a grid holds, and the same level on any number
// of threads, including threads the system refuses.

#include "MapLoadingFixture.h"

#include "world/LevelBuilder.h"
#include "support/ConsoleCapture.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <string>

namespace {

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
    EXPECT_EQ(made.GetBoundingBox()->minCorner->worldTransform, expected.GetBoundingBox()->minCorner->worldTransform) << where;
    EXPECT_EQ(made.GetBoundingBox()->maxCorner->worldTransform, expected.GetBoundingBox()->maxCorner->worldTransform) << where;
    EXPECT_EQ(made.color, expected.color) << where;
    EXPECT_EQ(made.textureIndex, expected.textureIndex) << where;
    EXPECT_EQ(made.IsSolid(), expected.IsSolid()) << where;
    EXPECT_EQ(made.map != nullptr, expected.map != nullptr) << where;
}

// The same objects in the same order, the same keys and doors in order, the last spawn and goal.
void ExpectSameLevel(const Map& made, const Map& expected, const std::string& label)
{
    ASSERT_EQ(made.objects.size(), expected.objects.size()) << label;
    for (size_t index = 0; index < expected.objects.size(); ++index) {
        ExpectSameObject(*made.objects[index], *expected.objects[index], label + ", object " + std::to_string(index));
        if (testing::Test::HasFailure()) {
            return; // the first difference says it all
        }
    }
    const auto indexOf = [](const Map& map, const GameObject* object) {
        return std::find(map.objects.begin(), map.objects.end(), object) - map.objects.begin();
    };
    ASSERT_EQ(made.keys.size(), expected.keys.size()) << label;
    for (size_t k = 0; k < expected.keys.size(); ++k) {
        EXPECT_EQ(indexOf(made, made.keys[k]), indexOf(expected, expected.keys[k])) << label << ", key " << k;
    }
    ASSERT_EQ(made.doors.size(), expected.doors.size()) << label;
    for (size_t d = 0; d < expected.doors.size(); ++d) {
        EXPECT_EQ(indexOf(made, made.doors[d]), indexOf(expected, expected.doors[d])) << label << ", door " << d;
    }
    EXPECT_EQ(indexOf(made, made.spawn), indexOf(expected, expected.spawn)) << label;
    EXPECT_EQ(indexOf(made, made.goal), indexOf(expected, expected.goal)) << label;
}

// A grid of every kind of cell, unrecognised ones included, large enough for three runs of cells.
MapGrid MixedGrid()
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
    return grid;
}

// A level large enough to be made on several threads is the level one thread makes, with the same report
// of unrecognised characters.
TEST_F(MapFile, LargeLevelsMadeOnSeveralThreadsEqualTheOneThreadLevel)
{
    const MapGrid grid = MixedGrid();
    ConsoleCapture oneCapture;
    const std::unique_ptr<Map> one = LevelBuilder(registry, 1).Build(grid);
    const std::string onePrinted = oneCapture.Text();
    for (unsigned threads : {2u, 3u, 8u}) {
        ConsoleCapture capture;
        const std::unique_ptr<Map> many = LevelBuilder(registry, threads).Build(grid);
        EXPECT_EQ(capture.Text(), onePrinted) << threads;
        ExpectSameLevel(*many, *one, std::to_string(threads) + " threads");
    }
    EXPECT_GT(one->keys.size(), 100u);
    EXPECT_NE(onePrinted.find("Unrecognized character '#'"), std::string::npos);
}

// Where the system refuses new threads (a process at its thread limit) the level is still built, on the
// calling thread, and is the one-thread level: the shipped large maze with every thread refused, and the
// mixed grid with the second of two extra threads refused.
TEST_F(MapFile, RefusedThreadsLeaveTheLevelAsOneThreadMakesIt)
{
    MapGrid map3 = ReadMapFile(std::string(MAZE_DATA_DIR) + "/map3.txt").grid;
    ASSERT_EQ(map3.rows.size(), 65u);
    const struct {
        const char* name;
        MapGrid grid;
        unsigned threads;
        int startsAllowed;
    } cases[] = {{"map3, every thread refused", map3, 2, 0}, {"mixed grid, the second thread refused", MixedGrid(), 3, 1}};
    for (const auto& c : cases) {
        int asked = 0;
        const RunStarter refusing = [&](std::function<LevelObjects()> run) {
            if (asked++ >= c.startsAllowed) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return LevelBuilder::StartThread(std::move(run));
        };
        ConsoleCapture oneCapture;
        const std::unique_ptr<Map> one = LevelBuilder(registry, 1).Build(c.grid);
        const std::string onePrinted = oneCapture.Text();
        ConsoleCapture capture;
        const std::unique_ptr<Map> refused = LevelBuilder(registry, c.threads, refusing).Build(c.grid);
        EXPECT_EQ(capture.Text(), onePrinted) << c.name;
        EXPECT_EQ(asked, static_cast<int>(c.threads) - 1) << c.name;
        ExpectSameLevel(*refused, *one, c.name);
    }
}

} // namespace
