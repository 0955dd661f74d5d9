// Generated mazes as the map checker sees them: whatever the options, a maze loads, is enclosed, has a
// partner for every key and door, and can be finished; and the shipped generated maps are what the
// generator makes.

#include "MapReport.h"
#include "MazeGenerator.h"

#include "assets/MapText.h"
#include "support/MapTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MazeGeneratorTest : public testing::TestWithParam<MazeOptions> {};

TEST_P(MazeGeneratorTest, MazeIsEnclosedPairedAndSolvable)
{
    MazeGenerator generator(GetParam());
    const std::vector<std::string> rows = generator.Generate();
    ASSERT_EQ(rows.size(), static_cast<size_t>(GetParam().size));
    const MapReport report = MapReport::Check("maze", ReadMapText(MapTextOfRows(rows)));
    EXPECT_EQ(report.status, 0) << report.text;
    EXPECT_EQ(report.text.find("problem"), std::string::npos) << report.text;
    ASSERT_NE(report.layout, nullptr);
    EXPECT_LE(report.layout->Doors().size(), static_cast<size_t>(GetParam().doors));
    EXPECT_EQ(report.layout->Keys().size(), report.layout->Doors().size());
    EXPECT_EQ(static_cast<size_t>(generator.PlacedDoors()), report.layout->Doors().size());
    EXPECT_EQ(MazeGenerator(GetParam()).Generate(), rows);  // the same options make the same maze
}

INSTANTIATE_TEST_SUITE_P(Options, MazeGeneratorTest,
                         testing::Values(MazeOptions{7, 0, 3, 1}, MazeOptions{7, 20, 3, 2}, MazeOptions{9, 6, 1, 3},
                                         MazeOptions{21, 5, 3, 1}, MazeOptions{31, 30, 2, 4},
                                         MazeOptions{65, 10, 3, 3}, MazeOptions{129, 40, 3, 5}));

// The shipped generated maps are the generator's output for the options their comment names.
TEST(MazeGeneratorShippedTest, ShippedMapsAreTheGeneratorsOutput)
{
    const std::pair<std::string, MazeOptions> shipped[] = {{"map2.txt", {21, 5, 3, 1}}, {"map3.txt", {65, 10, 3, 3}}};
    for (const auto& [file, options] : shipped) {
        const MapReadResult read = ReadMapFile(std::string(MAZE_DATA_DIR) + "/" + file);
        ASSERT_TRUE(read.ok) << file << ": " << read.error;
        EXPECT_EQ(read.grid.rows, MazeGenerator(options).Generate()) << file;
    }
}

} // namespace
