#pragma once

#include "assets/MapText.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a cell of the level does to sight: a wall block stops it; an open cell (floor, ceiling, maybe a
// piece) lets it through; a hole (an unrecognised character: no floor, no ceiling) lets it through and
// also lets it dive under the floor, where nothing stops it below the walls.
enum class CellKind : std::uint8_t { Hole, Open, Wall };

// The level's cells, row by row: cell (column, row) spans x from column to column + 1 and y from row
// to row + 1. Everything outside the grid is a hole.
struct CellGrid {
    int width = 0;
    int height = 0;
    std::vector<CellKind> kinds;  // row * width + column

    // Whether the cell lies inside the grid.
    bool Contains(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < width && row < height;
    }
    // The cell's kind; a hole outside the grid.
    CellKind At(int column, int row) const
    {
        return Contains(column, row) ? kinds[static_cast<std::size_t>(row * width + column)] : CellKind::Hole;
    }
};

// The cells of a level as its map lays them out: a wall character makes a wall cell, every other
// character a piece stands on (with its floor and ceiling tiles) an open cell, and an unrecognised
// character, or a cell a short row does not reach, a hole.
CellGrid CellGridOfMap(const MapGrid& map);
