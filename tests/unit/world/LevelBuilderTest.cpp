// The level builder on grids already read: only the cells a grid holds, and the same level on any number
// of threads.

#include "MapLoadingFixture.h"

#include "world/LevelBuilder.h"
#include "support/ConsoleCapture.h"

#include <algorithm>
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

} // namespace
