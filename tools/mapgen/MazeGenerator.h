#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What to generate.
struct MazeOptions {
    // The sizes the generator makes: odd, from the smallest to the largest (the largest map the tools and
    // the page's editor expect).
    static constexpr int smallestSize = 7;
    static constexpr int largestSize = 1001;

    int size = 65;       // width and height, odd, from smallestSize to largestSize
    int doors = 10;      // doors on the way to the goal, lettered A, B, C, D, E, A, ...
    int carryEvery = 3;  // every this many doors, the key lies on the way to the previous door's key
    std::uint64_t seed = 1;
};

// Generates a maze map: a perfect maze (exactly one way between any two cells) carved from a grid of walls,
// the spawn in a corner, the goal at the cell farthest from it, doors on passages of the one way there (a
// passage has walls on both sides, so a closed door blocks it), and each door's key at the end of the
// deepest side branch that can be reached before that door. Some keys lie on the way to an earlier key, so
// the player walks into them with empty hands and has to drop one key to take the other.
class MazeGenerator {
public:
    explicit MazeGenerator(const MazeOptions& options);

    // The map rows.
    std::vector<std::string> Generate();
    // How many doors Generate placed: fewer than asked for when the way to the goal, or the room for
    // their keys, is too short.
    int PlacedDoors() const { return static_cast<int>(doorCells.size()); }

private:
    // Carves the maze with a depth-first walk from a random cell.
    void Carve();
    // Walking distances over open cells from the nearest of `sources`, with every cell in `closed` blocked;
    // -1 where unreachable.
    std::vector<int> Distances(const std::vector<int>& sources, const std::vector<char>& closed) const;
    // The cells of the one way from `from` to `to`.
    std::vector<int> Way(int from, int to) const;
    // Places the doors along the way to the goal.
    void PlaceDoors(const std::vector<int>& way);
    // A cell half way along the side branch from `key` to the way to the goal, so that going for that key
    // the player walks into the one placed here; -1 when the branch is too short.
    int HalfWayTo(int key, const std::vector<int>& fromWay) const;
    // Places every door's key, dropping a door that has no room for its key.
    void PlaceKeys(const std::vector<int>& way);
    // The free dead end in `area` farthest from the way to the goal (`fromWay`); -1 if there is none.
    int DeepestDeadEnd(const std::vector<char>& area, const std::vector<int>& fromWay) const;
    int OpenNeighbours(int cell) const;

    MazeOptions options;
    int size;
    std::vector<char> grid;
    std::vector<int> doorCells;
    std::vector<int> keyCells;
    int spawn = 0;
    int goal = 0;
};
