#pragma once

#include "assets/GameRules.h"

#include "assets/MapText.h"

#include <array>
#include <string>
#include <vector>

// What a cell is to a walking player.
enum class WalkCell : unsigned char {
    Wall,  // a wall block: always stops the player
    Door,  // stops the player until opened
    Open,  // floor, key, spawn, goal, an unrecognised cell, or the space outside the grid
};

// A lettered key or door: its cell and its letter as written in the map.
struct LetteredItem {
    int cell = 0;
    char letter = 'a';
};

// The number of key and door letters: a-e and A-E.
constexpr int letterCount = GameRules::letterCount;

// The index 0-4 of a key or door letter, either case.
int LetterIndex(char letter);

// A map grid seen by the checker: its cells with one ring of open space around them (the game puts no
// wall and no floor check outside the grid, so a gap in the border lets the player walk around the
// outside), and its keys, doors, spawns and goals in the order the game builds them (column by column,
// row by row within a column).
class MapLayout {
public:
    explicit MapLayout(const MapGrid& grid);

    // Size of the map's own grid.
    int Width() const { return width; }
    int Height() const { return height; }
    // Size of the grid with its outer ring; cells are numbered row by row over it.
    int PaddedWidth() const { return width + 2; }
    int PaddedHeight() const { return height + 2; }
    int CellCount() const { return PaddedWidth() * PaddedHeight(); }

    // The cell at a map column and row, each from -1 to the size (the outer ring included).
    int CellAt(int column, int row) const { return (row + 1) * PaddedWidth() + column + 1; }
    int Column(int cell) const { return cell % PaddedWidth() - 1; }
    int Row(int cell) const { return cell / PaddedWidth() - 1; }
    bool OnGrid(int cell) const;
    // The map character of a cell; ' ' for the outer ring.
    char Character(int cell) const { return characters[static_cast<size_t>(cell)]; }
    WalkCell Kind(int cell) const { return kinds[static_cast<size_t>(cell)]; }
    // The index in Doors() / Keys() of the door or key in a cell, or -1.
    int DoorAt(int cell) const { return doorAt[static_cast<size_t>(cell)]; }
    int KeyAt(int cell) const { return keyAt[static_cast<size_t>(cell)]; }
    // The up to four cells sharing a side with `cell`; returns how many were written.
    int Neighbours(int cell, std::array<int, 4>& out) const;
    // "(column,row)" of a cell, as every message writes it.
    std::string Where(int cell) const;

    const std::vector<LetteredItem>& Doors() const { return doors; }
    const std::vector<LetteredItem>& Keys() const { return keys; }
    const std::vector<int>& Spawns() const { return spawns; }
    const std::vector<int>& Goals() const { return goals; }
    const std::vector<int>& Unrecognised() const { return unrecognised; }
    // The spawn the game uses (the one built last), or -1 when there is none.
    int Spawn() const { return spawns.empty() ? -1 : spawns.back(); }

    // Whether the game knows a map character.
    static bool IsRecognised(char character);

private:
    // Files one grid cell by the piece its character makes.
    void AddCell(int cell, char character);

    int width;
    int height;
    std::vector<char> characters;
    std::vector<WalkCell> kinds;
    std::vector<int> doorAt;
    std::vector<int> keyAt;
    std::vector<LetteredItem> doors;
    std::vector<LetteredItem> keys;
    std::vector<int> spawns;
    std::vector<int> goals;
    std::vector<int> unrecognised;
};
