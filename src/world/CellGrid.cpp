#include "world/CellGrid.h"

#include "scene/Transformable.h"
#include "world/Map.h"
#include "world/Wall.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// A block or tile of the level with the cell its centre stands in.
struct PlacedTile {
    int column;
    int row;
    CellKind kind;
};

// Wall blocks and floor tiles with their cells; ceiling tiles do not matter to sight at the eye's height.
std::vector<PlacedTile> PlacedTiles(const Map& map)
{
    std::vector<PlacedTile> tiles;
    for (const GameObject* object : map.objects) {
        if (typeid(*object) != typeid(Wall)) {
            continue;
        }
        const auto* wall = static_cast<const Wall*>(object);
        const glm::vec3 centre = wall->transform->WorldPosition();
        const bool floorTile = !wall->solid && centre.z < 0.0f;
        if (!wall->solid && !floorTile) {
            continue;
        }
        const float column = std::floor(centre.x);
        const float row = std::floor(centre.y);
        if (column < 0.0f || row < 0.0f || column > 1e6f || row > 1e6f) {
            continue;  // the level builder places nothing there
        }
        tiles.push_back({static_cast<int>(column), static_cast<int>(row), wall->solid ? CellKind::Wall : CellKind::Open});
    }
    return tiles;
}

} // namespace

CellGrid CellGridOfLevel(const Map& map)
{
    const std::vector<PlacedTile> tiles = PlacedTiles(map);
    CellGrid grid;
    for (const PlacedTile& tile : tiles) {
        grid.width = std::max(grid.width, tile.column + 1);
        grid.height = std::max(grid.height, tile.row + 1);
    }
    grid.kinds.assign(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), CellKind::Hole);
    for (const PlacedTile& tile : tiles) {
        CellKind& kind = grid.kinds[static_cast<size_t>(tile.row * grid.width + tile.column)];
        // A wall block wins over a floor tile in the same cell: sight stops there.
        if (kind != CellKind::Wall) {
            kind = tile.kind;
        }
    }
    return grid;
}
