#pragma once

#include "assets/MapText.h"

#include <string>

// What one character of a map makes in the level. The game's level build and the map checker both ask
// here, so they can never disagree about a character.
enum class MapPiece { None, Floor, Wall, Door, Key, Spawn, Goal };

// The piece `character` makes: "0" floor, "W" wall, "A"-"E" doors, "a"-"e" keys, "S" spawn, "G" goal;
// None for every other character.
MapPiece ClassifyCell(char character);

// Calls visit(column, row, character) for every cell of `grid` in the order the level is built: column
// by column, and row by row within a column. A grid whose rows disagree with its size visits nothing
// it does not hold.
template <typename Visit>
void ForEachCellColumnMajor(const MapGrid& grid, Visit&& visit)
{
    if (grid.height <= 0 || static_cast<int>(grid.rows.size()) != grid.height) {
        return;
    }
    for (int column = 0; column < grid.width; ++column) {
        for (int row = 0; row < grid.height; ++row) {
            const std::string& line = grid.rows[static_cast<size_t>(row)];
            if (static_cast<size_t>(column) < line.size()) {
                visit(column, row, line[static_cast<size_t>(column)]);
            }
        }
    }
}
