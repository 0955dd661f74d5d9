#pragma once

#include "IndexSet.h"
#include "MapLayout.h"

#include <array>
#include <vector>

// What the player can reach from the spawn with a given set of doors open.
struct Region {
    std::vector<char> roomReached;
    std::vector<char> doorReached;        // opened doors the player can walk through
    std::array<int, letterCount> keys{};  // keys of each letter lying in reach (used or not)
    bool goal = false;                    // some goal can be touched
    int cellCount = 0;                    // walkable cells in reach
};

// The map folded into rooms: each room is a set of open cells joined through their sides with every door
// closed; doors join rooms. Reachability for a set of opened doors is then a walk over a few rooms instead
// of a flood over every cell, which keeps the search over door combinations fast on large maps.
class RoomGraph {
public:
    explicit RoomGraph(const MapLayout& layout);

    // The room of an open cell, or -1 for walls and doors.
    int RoomOf(int cell) const { return roomOf[static_cast<size_t>(cell)]; }
    // Everything reachable from the spawn (which must exist) with `opened` open.
    Region Reach(const IndexSet& opened) const;
    // Whether a closed door can be touched from the region (a side of it is walkable and in reach).
    bool Touchable(const Region& region, int door) const;
    // Whether opening a door could give the player anything new: a side of it leads to a room out of reach
    // or to another closed door. A door between two reached rooms only eats a key.
    bool Useful(const Region& region, const IndexSet& opened, int door) const;
    // The fewest closed doors of one letter on any way from the region to a goal, counting doors of the
    // other letters as open; -1 when walls alone cut the goal off.
    int DoorsOfLetterToGoal(const Region& region, const IndexSet& opened, int letter) const;
    // The number of keys of one letter in the whole map.
    int KeyTotal(int letter) const { return keyTotals[static_cast<size_t>(letter)]; }

private:
    // Joins open cells into rooms with a flood fill per room.
    void FindRooms(const MapLayout& layout);
    // Records which rooms and doors each door touches.
    void LinkDoors(const MapLayout& layout);

    std::vector<int> roomOf;
    int roomCount = 0;
    int spawnRoom = -1;
    std::vector<std::array<int, letterCount>> roomKeys;
    std::vector<char> roomGoal;
    std::vector<int> roomCells;
    std::vector<std::vector<int>> roomDoors;  // doors beside each room
    std::vector<std::vector<int>> doorRooms;  // rooms beside each door
    std::vector<std::vector<int>> doorDoors;  // doors beside each door
    std::vector<int> doorLetters;
    std::array<int, letterCount> keyTotals{};
};
