/*
 * Turns the map's grid into per-cell tables and lists of keys, doors, spawns and goals. The
 * constructor gives every padded cell the defaults of open space, then passes each grid cell
 * through AddCell, which changes what differs; the outer ring keeps its defaults. The other
 * methods work on padded cell numbers.
 */
#include "MapLayout.h"

#include "assets/GameRules.h"
#include "assets/MapPiece.h"

int LetterIndex(char letter)
{
    return GameRules::LetterIndex(letter);
}

// Width and height must be initialised first, since CellCount() reads them to size the tables: a 5
// by 3 grid gives 7 * 5 = 35 cells.
MapLayout::MapLayout(const MapGrid& grid)
    : width(grid.width), height(grid.height), characters(static_cast<size_t>(CellCount()), ' '),
      kinds(static_cast<size_t>(CellCount()), WalkCell::Open), doorAt(static_cast<size_t>(CellCount()), -1),
      keyAt(static_cast<size_t>(CellCount()), -1)
{
    // The game's own cell order and character table, so every list is in the game's order.
    ForEachCellColumnMajor(grid, [&](int column, int row, char character) { AddCell(CellAt(column, row), character); });
}

void MapLayout::AddCell(int cell, char character)
{
    characters[static_cast<size_t>(cell)] = character;
    switch (ClassifyCell(character)) {
    case MapPiece::Wall:
        kinds[static_cast<size_t>(cell)] = WalkCell::Wall;
        break;
    case MapPiece::Door:
        kinds[static_cast<size_t>(cell)] = WalkCell::Door;
        // Taken before the push, the list's size is the index the new door is about to get.
        doorAt[static_cast<size_t>(cell)] = static_cast<int>(doors.size());
        doors.push_back({cell, character});
        break;
    case MapPiece::Key:
        keyAt[static_cast<size_t>(cell)] = static_cast<int>(keys.size());
        keys.push_back({cell, character});
        break;
    case MapPiece::Spawn:
        spawns.push_back(cell);
        break;
    case MapPiece::Goal:
        goals.push_back(cell);
        break;
    case MapPiece::None:
        unrecognised.push_back(cell);
        break;
    case MapPiece::Floor:
        break;
    }
}

bool MapLayout::OnGrid(int cell) const
{
    const int column = Column(cell);
    const int row = Row(cell);
    return column >= 0 && column < width && row >= 0 && row < height;
}

// Works in padded coordinates, so a grid cell has four neighbours and a corner of the ring two.
// Entries of `out` past the returned count are left unwritten.
int MapLayout::Neighbours(int cell, std::array<int, 4>& out) const
{
    const int x = cell % PaddedWidth();
    const int y = cell / PaddedWidth();
    int count = 0;
    // Without this test, cell - 1 at the left edge would be the last cell of the row above.
    if (x > 0) {
        out[static_cast<size_t>(count++)] = cell - 1;
    }
    if (x + 1 < PaddedWidth()) {
        out[static_cast<size_t>(count++)] = cell + 1;
    }
    if (y > 0) {
        out[static_cast<size_t>(count++)] = cell - PaddedWidth();
    }
    if (y + 1 < PaddedHeight()) {
        out[static_cast<size_t>(count++)] = cell + PaddedWidth();
    }
    return count;
}

std::string MapLayout::Where(int cell) const
{
    return "(" + std::to_string(Column(cell)) + "," + std::to_string(Row(cell)) + ")";
}

bool MapLayout::IsRecognised(char character)
{
    return ClassifyCell(character) != MapPiece::None;
}
