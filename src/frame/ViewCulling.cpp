#include "frame/ViewCulling.h"

#include "assets/LevelGeometry.h"
#include "assets/Model.h"
#include "scene/Transformable.h"
#include "world/GameObject.h"
#include "world/Map.h"
#include "world/Player.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The slab walls and tiles fill.
constexpr float slabBottom = LevelGeometry::slabBottom;
constexpr float slabTop = LevelGeometry::slabTop;
// Walls hide everything behind them only from an eye between floor and wall top.
constexpr float wallBottom = 0.0f;
constexpr float wallTop = LevelGeometry::wallHeight;
// Boxes that only touch a cell's side do not stand in it; a little slack for rounding elsewhere.
constexpr float touchMargin = 1e-4f;
// The view is widened by this share, and the frustum test by this slack, against rounding.
constexpr double widthMargin = 1e-4;
constexpr float clipSlack = 1e-4f;

// Pieces the game never moves: their place is worked out once.
bool NeverMoves(const GameObject& object)
{
    const PieceKind kind = object.Kind();
    return kind == PieceKind::Wall || kind == PieceKind::Tile || kind == PieceKind::Spawn || kind == PieceKind::Goal;
}

// Whether `low` lies at or below `high`, allowing for the rounding of a transform at that size.
bool AtMost(float low, float high)
{
    return low <= high + 4e-7f * std::max({1.0f, std::fabs(low), std::fabs(high)});
}

// Whether the box covers cell (column, row) across and the height `z`.
bool Covers(const glm::vec3& low, const glm::vec3& high, float column, float row, float z)
{
    return AtMost(low.x, column) && AtMost(column + 1.0f, high.x) && AtMost(low.y, row) &&
           AtMost(row + 1.0f, high.y) && AtMost(low.z, z) && AtMost(z, high.z);
}

// The first and last of `cells` cells an extent within [0, cells] stands in, ignoring a touch at either
// end. Trap: an extent too thin to span a cell, lying on the far edge, belongs to the last cell, not to
// one past it.
void CellSpan(float low, float high, int cells, int& first, int& last)
{
    if (high - low <= 2 * touchMargin) {
        first = last = std::min(static_cast<int>(std::floor((low + high) / 2)), cells - 1);
        return;
    }
    first = static_cast<int>(std::floor(low + touchMargin));
    last = static_cast<int>(std::floor(high - touchMargin));
}

// The model's box in its own space (a model read from a file keeps it); a point for a model without vertices.
std::pair<glm::vec3, glm::vec3> ModelBox(const Model& model)
{
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    model.Extent(low, high);
    return {low, high};
}

} // namespace

ViewCulling::ViewCulling(const Map& map) : map(map), grid(CellGridOfMap(map.grid))
{
    cellObjects = CellObjects(grid.width, grid.height, map.objects.size(), PlacePieces());
}

// Draw-only pieces keep no place of their own beyond their cells: a level holds many thousands.
std::vector<CellObjects::Entry> ViewCulling::PlacePieces()
{
    objectCount = map.objects.size();
    drawOnly.resize(objectCount);
    flatBefore.resize(objectCount + 1);
    std::vector<CellObjects::Entry> entries;
    entries.reserve(objectCount);
    closed = true;
    std::uint32_t lastFlat = none;
    for (size_t index = 0; index < objectCount; ++index) {
        const GameObject& object = *map.objects[index];
        flatBefore[index] = lastFlat;
        Place place;
        place.fixed = NeverMoves(object);
        if (place.fixed && object.model != nullptr) {
            place = PlaceOf(object);
            place.fixed = true;
        }
        closed = closed && ClosesItsCell(object, place);
        // Without a model the update ends the process, which must happen in its turn.
        const PieceKind kind = object.Kind();
        const bool onlyDraws = (kind == PieceKind::Wall || kind == PieceKind::Tile || kind == PieceKind::Spawn) &&
                               object.model != nullptr && object.IsDrawn();
        if (!onlyDraws || place.free) {
            always.push_back(static_cast<std::uint32_t>(index));
            alwaysPlaces.push_back(place);
            continue;
        }
        drawOnly[index] = 1;
        ++drawOnlyCount;
        entries.push_back({static_cast<std::uint32_t>(index), place.firstColumn, place.firstRow, place.lastColumn,
                           place.lastRow});
        if (object.textureIndex == -1) {
            lastFlat = static_cast<std::uint32_t>(index);
        }
    }
    flatBefore[objectCount] = lastFlat;
    return entries;
}

// Sight stops at wall cells, never looks under a floor tile and never over a wall below the ceiling: a
// block or tile that leaves part of its cell open there (a narrower cube model) would let through what
// sight rules out. Pieces larger than their cell are fine: they are placed by the cells they reach.
bool ViewCulling::ClosesItsCell(const GameObject& object, const Place& place) const
{
    const PieceKind kind = object.Kind();
    if ((kind != PieceKind::Wall && kind != PieceKind::Tile) || object.model == nullptr) {
        return true;
    }
    const bool solid = kind == PieceKind::Wall;
    const glm::vec3 centre = object.transform->WorldPosition();
    const float column = std::floor(centre.x);
    const float row = std::floor(centre.y);
    return solid ? Covers(place.low, place.high, column, row, wallBottom) &&
                       Covers(place.low, place.high, column, row, wallTop)
                 : Covers(place.low, place.high, column, row, centre.z < 0.0f ? wallBottom : wallTop);
}

void ViewCulling::BeginFrame(const glm::vec3& eye, const glm::vec3& target, const glm::mat4& view,
                             const glm::mat4& projection)
{
    viewProjection = projection * view;
    const glm::vec3 ahead = target - eye;
    const float horizontal = std::hypot(ahead.x, ahead.y);
    const bool level = horizontal > 0.0f && std::fabs(ahead.z) <= 1e-6f * horizontal;
    const bool inBand = eye.z > wallBottom && eye.z < wallTop;
    const int column = static_cast<int>(std::floor(eye.x));
    const int row = static_cast<int>(std::floor(eye.y));
    seesEverything = !closed || !level || !inBand || projection[0][0] <= 0.0f || !std::isfinite(eye.x + eye.y) ||
                     grid.At(column, row) == CellKind::Wall;
    if (seesEverything) {
        return;
    }
    const double halfWidth = 1.0 / projection[0][0];
    const ViewWedge wedge{{eye.x, eye.y}, {ahead.x / horizontal, ahead.y / horizontal}, halfWidth * (1.0 + widthMargin) + widthMargin};
    visibility.Compute(grid, wedge);
    cellObjects.Gather(visibility.SeenCells(), found);
    visits.resize(always.size() + found.size());
    std::merge(always.begin(), always.end(), found.begin(), found.end(), visits.begin());
}

bool ViewCulling::MayShow(size_t index, const GameObject& object)
{
    if (seesEverything || object.model == nullptr || index >= objectCount) {
        return true;  // a piece without a model must still reach its draw and end the process there
    }
    if (map.player != nullptr && map.player->carriedKey == static_cast<const void*>(&object)) {
        return true;
    }
    if (drawOnly[index]) {
        // Found in a seen cell it stands in, and not wholly above, below or beside the view.
        if (!cellObjects.Found(index)) {
            return false;
        }
        const Place place = PlaceOf(object);
        return InFrustum(place.low, place.high);
    }
    const auto slot = std::lower_bound(always.begin(), always.end(), static_cast<std::uint32_t>(index));
    Place& place = alwaysPlaces[static_cast<size_t>(slot - always.begin())];  // every other object is listed
    if (!place.known || !place.fixed) {
        const bool fixed = place.fixed;
        place = PlaceOf(object);
        place.fixed = fixed;
    }
    if (place.free) {
        return InFrustum(place.low, place.high);
    }
    for (int row = place.firstRow; row <= place.lastRow; ++row) {
        for (int column = place.firstColumn; column <= place.lastColumn; ++column) {
            if (visibility.IsSeen(column, row)) {
                return true;
            }
        }
    }
    return false;
}

ViewCulling::Place ViewCulling::PlaceOf(const GameObject& object)
{
    const auto [modelLow, modelHigh] = ModelBox(*object.model);
    const glm::mat4& world = object.transform->worldTransform;
    // The box's centre carried through the transform, and how far each axis of the turned, scaled box
    // reaches along the world's axes.
    const glm::vec3 half = (modelHigh - modelLow) * 0.5f;
    const glm::vec3 centre(world * glm::vec4((modelLow + modelHigh) * 0.5f, 1.0f));
    glm::vec3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        reach += glm::abs(glm::vec3(world[axis])) * half[axis];
    }
    const glm::vec3 low = centre - reach;
    const glm::vec3 high = centre + reach;
    Place place;
    place.known = true;
    place.low = low;
    place.high = high;
    const bool inSlab = low.z >= slabBottom - touchMargin && high.z <= slabTop + touchMargin;
    const bool inGrid = grid.width > 0 && grid.height > 0 && low.x >= 0.0f && low.y >= 0.0f && high.x <= static_cast<float>(grid.width) &&
                        high.y <= static_cast<float>(grid.height);
    place.free = !(inSlab && inGrid);  // also true for a box that is not finite
    if (!place.free) {
        CellSpan(low.x, high.x, grid.width, place.firstColumn, place.lastColumn);
        CellSpan(low.y, high.y, grid.height, place.firstRow, place.lastRow);
    }
    return place;
}

bool ViewCulling::InFrustum(const glm::vec3& low, const glm::vec3& high) const
{
    // The corners share their coordinates, so each column of the matrix is scaled twice, not eight times;
    // the slack below covers the different rounding.
    const glm::vec4 xs[2] = {viewProjection[0] * low.x, viewProjection[0] * high.x};
    const glm::vec4 ys[2] = {viewProjection[1] * low.y, viewProjection[1] * high.y};
    const glm::vec4 zs[2] = {viewProjection[2] * low.z + viewProjection[3], viewProjection[2] * high.z + viewProjection[3]};
    glm::vec4 clip[8];
    for (int corner = 0; corner < 8; ++corner) {
        clip[corner] = xs[corner & 1] + ys[(corner >> 1) & 1] + zs[(corner >> 2) & 1];
    }
    // Outside when every corner lies beyond the same one of the six clip planes.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            for (const glm::vec4& point : clip) {
                const float slack = clipSlack * (std::fabs(point.w) + 1.0f);
                if (!(side * point[axis] > point.w + slack)) {
                    allOutside = false;
                    break;
                }
            }
            if (allOutside) {
                return false;
            }
        }
    }
    return true;
}
