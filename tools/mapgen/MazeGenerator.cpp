/*
 * Makes a maze as rows of characters, with the seed behind every random choice. Generate carves
 * the passages, takes the cell farthest from the spawn as the goal, sets doors along the way
 * between them, finds a key place for each door, and writes the letters last. The steps share
 * grid, spawn, goal, doorCells and keyCells, and each relies on what earlier ones filled in. These
 * fields are not reset, so each maze needs a new generator.
 */
#include "MazeGenerator.h"

#include "SplitMix.h"

#include "assets/GameRules.h"

#include <algorithm>
#include <array>

namespace {
constexpr char wall = 'W';
constexpr char floorCell = '0';
} // namespace

// The grid starts as solid wall. Maze cells sit at odd columns and rows, so a size of 7 has them
// at 1, 3 and 5, with the outer wall at 0 and 6.
MazeGenerator::MazeGenerator(const MazeOptions& options)
    : options(options), size(options.size), grid(static_cast<size_t>(size * size), wall)
{
}

// There is no bounds check, so the cell must not lie on the outer wall. A result of 1 marks a dead
// end.
int MazeGenerator::OpenNeighbours(int cell) const
{
    int count = 0;
    for (int step : {-1, 1, -size, size}) {
        count += grid[static_cast<size_t>(cell + step)] != wall;
    }
    return count;
}

// A depth-first walk with its own stack: it moves to a random uncarved cell two steps away and
// backs up when none is left. Each maze cell is joined once, which leaves exactly one way between
// any two.
void MazeGenerator::Carve()
{
    SplitMix random(options.seed);
    const int cellsPerSide = (size - 1) / 2;
    const int start = (2 * random.Below(cellsPerSide) + 1) * size + 2 * random.Below(cellsPerSide) + 1;
    grid[static_cast<size_t>(start)] = floorCell;
    std::vector<int> stack{start};
    while (!stack.empty()) {
        const int cell = stack.back();
        const int x = cell % size;
        const int y = cell / size;
        std::array<int, 4> choices{};
        int count = 0;
        const std::array<std::array<int, 2>, 4> moves{{{2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
        for (const auto& move : moves) {
            const int nx = x + move[0];
            const int ny = y + move[1];
            // Keeping the outer ring as wall is what lets the later searches look at all four
            // neighbours of an open cell without bounds checks.
            if (nx > 0 && nx < size - 1 && ny > 0 && ny < size - 1 &&
                grid[static_cast<size_t>(ny * size + nx)] == wall) {
                choices[static_cast<size_t>(count++)] = ny * size + nx;
            }
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int next = choices[static_cast<size_t>(random.Below(count))];
        // The mean of the two indices is the wall between them: at size 7, going from 8 to 22
        // opens 15.
        grid[static_cast<size_t>((cell + next) / 2)] = floorCell;
        grid[static_cast<size_t>(next)] = floorCell;
        stack.push_back(next);
    }
}

// A breadth-first search from all sources at once. Walls, closed cells and cells out of reach keep
// -1.
std::vector<int> MazeGenerator::Distances(const std::vector<int>& sources, const std::vector<char>& closed) const
{
    std::vector<int> distance(grid.size(), -1);
    std::vector<int> queue = sources;
    for (int source : sources) {
        distance[static_cast<size_t>(source)] = 0;
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        for (int step : {-1, 1, -size, size}) {
            const size_t next = static_cast<size_t>(cell + step);
            if (grid[next] != wall && !closed[next] && distance[next] < 0) {
                distance[next] = distance[static_cast<size_t>(cell)] + 1;
                queue.push_back(static_cast<int>(next));
            }
        }
    }
    return distance;
}

// Steps back from `to` through distances that fall by one, then reverses the list. `to` must be
// reachable from `from`, because the loop ends only there.
std::vector<int> MazeGenerator::Way(int from, int to) const
{
    const std::vector<int> distance = Distances({from}, std::vector<char>(grid.size(), 0));
    std::vector<int> way{to};
    while (way.back() != from) {
        for (int step : {-1, 1, -size, size}) {
            const int next = way.back() + step;
            if (distance[static_cast<size_t>(next)] == distance[static_cast<size_t>(way.back())] - 1 &&
                grid[static_cast<size_t>(next)] != wall) {
                way.push_back(next);
                break;
            }
        }
    }
    std::reverse(way.begin(), way.end());
    return way;
}

void MazeGenerator::PlaceDoors(const std::vector<int>& way)
{
    size_t last = 0;  // where the previous door stands on the way
    for (int door = 1; door <= options.doors; ++door) {
        // Spaces the doors evenly: on a way of 41 cells, three doors give 10, 20 and 30. These
        // even places are maze cells, so the step below moves them to 11, 21 and 31.
        size_t at = way.size() * static_cast<size_t>(door) / static_cast<size_t>(options.doors + 1);
        // A passage between two maze cells has walls on both sides; maze cells sit at odd columns and rows.
        if ((way[at] % size) % 2 == 1 && (way[at] / size) % 2 == 1) {
            ++at;
        }
        // Keep clear of the spawn, the goal and the previous door, so no two doors share a cell.
        if (at >= 2 && at + 2 < way.size() && at >= last + 2) {
            // A place that fails the test is skipped, so a short way gets fewer doors than asked
            // for.
            doorCells.push_back(way[at]);
            last = at;
        }
    }
}

// Picks the free dead end farthest from the way, the lowest index among equals, or -1 when there
// is none.
int MazeGenerator::DeepestDeadEnd(const std::vector<char>& area, const std::vector<int>& fromWay) const
{
    int best = -1;
    for (int cell = 0; cell < size * size; ++cell) {
        const bool free = area[static_cast<size_t>(cell)] && cell != spawn && cell != goal &&
                          std::find(keyCells.begin(), keyCells.end(), cell) == keyCells.end();
        if (free && OpenNeighbours(cell) == 1 &&
            (best < 0 || fromWay[static_cast<size_t>(cell)] > fromWay[static_cast<size_t>(best)])) {
            best = cell;
        }
    }
    return best;
}

// Follows falling distances from the key to the way and returns the middle cell: index 3 of a
// branch of seven. A branch under five cells, or a middle that already holds a key, gives -1.
int MazeGenerator::HalfWayTo(int key, const std::vector<int>& fromWay) const
{
    std::vector<int> branch{key};
    while (fromWay[static_cast<size_t>(branch.back())] > 0) {
        for (int step : {-1, 1, -size, size}) {
            const int next = branch.back() + step;
            if (grid[static_cast<size_t>(next)] != wall &&
                fromWay[static_cast<size_t>(next)] == fromWay[static_cast<size_t>(branch.back())] - 1) {
                branch.push_back(next);
                break;
            }
        }
    }
    const int middle = branch[branch.size() / 2];
    const bool free = std::find(keyCells.begin(), keyCells.end(), middle) == keyCells.end();
    return branch.size() >= 5 && free ? middle : -1;
}

// Handles doors in order from the spawn, with the current and later ones closed, so that each key
// lies where the player can get before its door opens.
void MazeGenerator::PlaceKeys(const std::vector<int>& way)
{
    const std::vector<int> fromWay = Distances(way, std::vector<char>(grid.size(), 0));
    std::vector<char> closed(grid.size(), 0);
    for (int door : doorCells) {
        closed[static_cast<size_t>(door)] = 1;
    }
    std::vector<char> before(grid.size(), 0);  // reached before the previous door
    size_t door = 0;
    while (door < doorCells.size()) {
        const std::vector<int> reach = Distances({spawn}, closed);
        std::vector<char> area(grid.size(), 0);     // first reached behind the previous door
        std::vector<char> anywhere(grid.size(), 0);  // reached before this door
        for (size_t cell = 0; cell < grid.size(); ++cell) {
            anywhere[cell] = reach[cell] >= 0;
            area[cell] = anywhere[cell] && !before[cell];
        }
        // With carryEvery at 2, the third and fifth doors try the branch of the previous key
        // first.
        const bool carried = door > 0 && options.carryEvery > 0 && door % static_cast<size_t>(options.carryEvery) == 0;
        int key = carried ? HalfWayTo(keyCells.back(), fromWay) : -1;
        // New ground behind the previous door is preferred; any reachable dead end is the
        // fallback.
        key = key >= 0 ? key : DeepestDeadEnd(area, fromWay);
        key = key >= 0 ? key : DeepestDeadEnd(anywhere, fromWay);
        // Opened whether or not the door is kept, so the next round can search beyond it.
        closed[static_cast<size_t>(doorCells[door])] = 0;
        if (key < 0) {
            doorCells.erase(doorCells.begin() + static_cast<long>(door));  // no room for its key: no door
            continue;
        }
        keyCells.push_back(key);
        // Updated only for a kept door. After a dropped one, the next door's area still counts
        // everything since the last kept door.
        before = anywhere;
        ++door;
    }
}

std::vector<std::string> MazeGenerator::Generate()
{
    Carve();
    spawn = size + 1;
    const std::vector<int> distance = Distances({spawn}, std::vector<char>(grid.size(), 0));
    // Walls hold -1, so the maximum is always an open cell that can be reached, as Way requires.
    goal = static_cast<int>(std::max_element(distance.begin(), distance.end()) - distance.begin());
    const std::vector<int> way = Way(spawn, goal);
    PlaceDoors(way);
    PlaceKeys(way);
    for (size_t door = 0; door < doorCells.size(); ++door) {
        // Letters start again from the first when doors outnumber letterCount. Door and key share
        // an index, which gives them the same letter.
        const auto letter = static_cast<char>(door % GameRules::letterCount);
        grid[static_cast<size_t>(doorCells[door])] = static_cast<char>('A' + letter);
        grid[static_cast<size_t>(keyCells[door])] = static_cast<char>('a' + letter);
    }
    grid[static_cast<size_t>(spawn)] = 'S';
    grid[static_cast<size_t>(goal)] = 'G';
    std::vector<std::string> rows;
    for (int row = 0; row < size; ++row) {
        rows.emplace_back(grid.begin() + row * size, grid.begin() + (row + 1) * size);
    }
    return rows;
}
