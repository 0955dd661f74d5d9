// Which cells sight reaches: pictures of small grids with the expected seen cells, and a cross-check
// against exact ray walks on generated mazes with holes punched in.

#include "sight/Visibility.h"

#include "MazeGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double wideHalfWidth = 1.7763568;  // 1536x864: aspect 16/9 times tan(0.785)

// A grid drawn as text: '#' wall, '.' open, ' ' hole; the first row is row 0.
CellGrid GridOf(const std::vector<std::string>& rows)
{
    CellGrid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
        for (char c : row) {
            grid.kinds.push_back(c == '#' ? CellKind::Wall : c == '.' ? CellKind::Open : CellKind::Hole);
        }
    }
    return grid;
}

// The cells the last Compute listed as seen, as a picture of the grid: 'x' seen, '-' not seen.
std::vector<std::string> Picture(const CellGrid& grid, const CellVisibility& visibility)
{
    const std::string unseenRow(static_cast<size_t>(grid.width), '-');
    std::vector<std::string> rows(static_cast<size_t>(grid.height), unseenRow);
    for (int index : visibility.SeenCells()) {
        rows[static_cast<size_t>(index / grid.width)][static_cast<size_t>(index % grid.width)] = 'x';
    }
    return rows;
}

ViewWedge Looking(double x, double y, double angle, double halfWidth = wideHalfWidth)
{
    return {{x, y}, {std::cos(angle), std::sin(angle)}, halfWidth};
}

struct SightCase {
    const char* name;
    std::vector<std::string> grid;
    ViewWedge view;
    std::vector<std::string> expected;
};

const double east = 0.0;
const double north = M_PI / 2;  // towards growing y (growing row)

} // namespace

class SightTable : public ::testing::TestWithParam<SightCase> {};

TEST_P(SightTable, SeesExactlyTheExpectedCells)
{
    const SightCase& c = GetParam();
    const CellGrid grid = GridOf(c.grid);
    CellVisibility visibility;
    visibility.Compute(grid, c.view);
    EXPECT_EQ(Picture(grid, visibility), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SightTable,
    ::testing::Values(
        // Along a corridor: all of it and its walls, nothing behind the eye.
        SightCase{"corridor", {"#######", "#.....#", "#######"}, Looking(1.5, 1.5, east),
                  {"-xxxxxx", "-xxxxxx", "-xxxxxx"}},
        // A wall across the corridor hides the part behind it.
        SightCase{"wall across", {"#######", "#..#..#", "#######"}, Looking(1.5, 1.5, east),
                  {"-xxx---", "-xxx---", "-xxx---"}},
        // A closed room behind the eye's back stays unseen; turning round shows it.
        SightCase{"behind the back", {"#######", "#..#..#", "#######"}, Looking(4.5, 1.5, east),
                  {"----xxx", "----xxx", "----xxx"}},
        // A narrow view sees a strip only.
        SightCase{"narrow view", {"#######", "#.....#", "#.....#", "#.....#", "#######"},
                  Looking(1.5, 2.5, east, 0.05), {"-------", "-------", "-xxxxxx", "-------", "-------"}},
        // A hole lets sight dive under the floor and on below the wall behind it.
        SightCase{"hole", {"#######", "#. #..#", "#######"}, Looking(1.5, 1.5, east),
                  {"-xxxxxx", "-xxxxxx", "-xxxxxx"}},
        // Without outer walls sight runs off the edge: nothing beyond, nothing comes back.
        SightCase{"open edge", {"....", "....", "...."}, Looking(1.5, 1.5, east, 0.1),
                  {"----", "-xxx", "----"}},
        // An eye outside the grid looks in through the side facing it.
        SightCase{"from outside", {"....", "....", "...."}, Looking(-3.0, 1.5, east, 0.09),
                  {"--xx", "xxxx", "--xx"}},
        // From outside the grid sight comes in under the floor too, below the walls.
        SightCase{"under the walls from outside", {"....", "#...", "...."}, Looking(-3.0, 1.5, east, 0.09),
                  {"--xx", "xxxx", "--xx"}},
        // An eye exactly on a corner stands in all four cells round it.
        SightCase{"on a corner", {"#####", "#.#.#", "##.##", "#.#.#", "#####"}, Looking(2.0, 2.0, north, 0.2),
                  {"-----", "-xx--", "-xx--", "-xx--", "-xx--"}},
        // Two walls meeting only at a corner: a ray exactly through it sees past them.
        SightCase{"corner squeeze", {".#...", "#....", ".....", "....."}, Looking(0.5, 0.5, M_PI / 4, 1e-6),
                  {"xx---", "xxx--", "-xxx-", "--xxx"}}),
    [](const ::testing::TestParamInfo<SightCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

namespace {

// Every cell an exact walk along one ray crosses, to its first wall; after a hole, to the grid's edge.
void WalkRay(const CellGrid& grid, glm::dvec2 from, glm::dvec2 direction, std::vector<std::uint8_t>& seen)
{
    int column = static_cast<int>(std::floor(from.x));
    int row = static_cast<int>(std::floor(from.y));
    const int stepColumn = direction.x > 0 ? 1 : -1;
    const int stepRow = direction.y > 0 ? 1 : -1;
    const double inf = std::numeric_limits<double>::infinity();
    double nextX = direction.x != 0 ? ((column + (stepColumn > 0)) - from.x) / direction.x : inf;
    double nextY = direction.y != 0 ? ((row + (stepRow > 0)) - from.y) / direction.y : inf;
    const double stepX = direction.x != 0 ? std::fabs(1.0 / direction.x) : inf;
    const double stepY = direction.y != 0 ? std::fabs(1.0 / direction.y) : inf;
    bool underFloor = false;
    while (grid.Contains(column, row)) {
        seen[static_cast<size_t>(row * grid.width + column)] = 1;
        const CellKind kind = grid.At(column, row);
        if (kind == CellKind::Hole) underFloor = true;
        if (kind == CellKind::Wall && !underFloor) return;
        if (nextX < nextY) {
            column += stepColumn;
            nextX += stepX;
        } else {
            row += stepRow;
            nextY += stepY;
        }
    }
}

// A generated maze with some open cells turned into holes.
CellGrid GeneratedGrid(int size, std::uint64_t seed, double holeShare, std::mt19937& random)
{
    MazeOptions options;
    options.size = size;
    options.seed = seed;
    const std::vector<std::string> rows = MazeGenerator(options).Generate();
    CellGrid grid;
    grid.width = size;
    grid.height = size;
    std::bernoulli_distribution hole(holeShare);
    for (const std::string& row : rows) {
        for (char c : row) {
            grid.kinds.push_back(c == 'W' ? CellKind::Wall : hole(random) ? CellKind::Hole : CellKind::Open);
        }
    }
    return grid;
}

} // namespace

TEST(Visibility, SeesEveryCellAnExactRayWalkReaches)
{
    std::mt19937 random(7);
    for (int maze = 0; maze < 6; ++maze) {
        const CellGrid grid = GeneratedGrid(maze % 2 ? 31 : 15, static_cast<std::uint64_t>(maze + 1),
                                            maze < 3 ? 0.0 : 0.05, random);
        std::uniform_real_distribution<double> where(0.0, grid.width);
        std::uniform_real_distribution<double> turn(0.0, 2 * M_PI);
        CellVisibility visibility;
        for (int view = 0; view < 40; ++view) {
            glm::dvec2 eye{where(random), where(random)};
            if (grid.At(static_cast<int>(eye.x), static_cast<int>(eye.y)) == CellKind::Wall) {
                continue;
            }
            const double angle = turn(random);
            const glm::dvec2 forward{std::cos(angle), std::sin(angle)};
            const glm::dvec2 right{forward.y, -forward.x};
            visibility.Compute(grid, {eye, forward, wideHalfWidth});
            std::vector<std::uint8_t> walked(grid.kinds.size(), 0);
            for (int ray = 0; ray <= 4000; ++ray) {
                const double slope = -wideHalfWidth + 2 * wideHalfWidth * ray / 4000.0;
                WalkRay(grid, eye, forward + right * slope, walked);
            }
            for (int row = 0; row < grid.height; ++row) {
                for (int column = 0; column < grid.width; ++column) {
                    if (walked[static_cast<size_t>(row * grid.width + column)]) {
                        ASSERT_TRUE(visibility.IsSeen(column, row))
                            << "maze " << maze << " eye " << eye.x << "," << eye.y << " angle " << angle
                            << " missed cell " << column << "," << row;
                    }
                }
            }
        }
    }
}
