/*
 * Turns the map's characters into the wall, open and hole cells that sight is worked out on.
 */
#include "sight/CellGrid.h"

#include "assets/MapPiece.h"

CellGrid CellGridOfMap(const MapGrid& map)
{
    CellGrid grid;
    // A negative size becomes 0, which keeps the casts below from wrapping to a huge count.
    grid.width = map.width > 0 ? map.width : 0;
    grid.height = map.height > 0 ? map.height : 0;
    // Cells the walk skips stay holes.
    grid.kinds.assign(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), CellKind::Hole);
    ForEachCellColumnMajor(map, [&](int column, int row, char character) {
        const MapPiece piece = ClassifyCell(character);
        if (piece == MapPiece::None) {
            return;  // no piece, no floor, no ceiling: a hole
        }
        grid.kinds[static_cast<size_t>(row * grid.width + column)] =
            piece == MapPiece::Wall ? CellKind::Wall : CellKind::Open;
    });
    return grid;
}
