#include "MapLayout.h"

int LetterIndex(char letter)
{
    return (letter >= 'a' ? letter - 'a' : letter - 'A');
}

MapLayout::MapLayout(const MapGrid& grid)
    : width(grid.width), height(grid.height), characters(static_cast<size_t>(CellCount()), ' '),
      kinds(static_cast<size_t>(CellCount()), CellKind::Open), doorAt(static_cast<size_t>(CellCount()), -1),
      keyAt(static_cast<size_t>(CellCount()), -1)
{
    // Column-major, like the game's level build, so every list is in the game's order.
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const int cell = CellAt(column, row);
            const char character = grid.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
            characters[static_cast<size_t>(cell)] = character;
            if (character == 'W') {
                kinds[static_cast<size_t>(cell)] = CellKind::Wall;
            } else if (character >= 'A' && character <= 'E') {
                kinds[static_cast<size_t>(cell)] = CellKind::Door;
                doorAt[static_cast<size_t>(cell)] = static_cast<int>(doors.size());
                doors.push_back({cell, character});
            } else if (character >= 'a' && character <= 'e') {
                keyAt[static_cast<size_t>(cell)] = static_cast<int>(keys.size());
                keys.push_back({cell, character});
            } else if (character == 'S') {
                spawns.push_back(cell);
            } else if (character == 'G') {
                goals.push_back(cell);
            } else if (!IsRecognised(character)) {
                unrecognised.push_back(cell);
            }
        }
    }
}

bool MapLayout::OnGrid(int cell) const
{
    const int column = Column(cell);
    const int row = Row(cell);
    return column >= 0 && column < width && row >= 0 && row < height;
}

int MapLayout::Neighbours(int cell, std::array<int, 4>& out) const
{
    const int x = cell % PaddedWidth();
    const int y = cell / PaddedWidth();
    int count = 0;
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
    return character == 'W' || character == '0' || character == 'S' || character == 'G' ||
           (character >= 'A' && character <= 'E') || (character >= 'a' && character <= 'e');
}
