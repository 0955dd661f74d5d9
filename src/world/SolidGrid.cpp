/*
 * Answers whether a mover overlaps anything solid by testing only nearby walls. The constructor
 * sorts walls into unit cells with a counting sort: count the entries per cell, sum the counts
 * into start positions, then fill one flat array. AnyOverlap turns the mover's box into a clipped
 * cell range, tests the walls listed there, and then goes through the objects that could not be
 * sorted.
 */
#include "world/SolidGrid.h"

#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/Wall.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// A box's world extent on x and y; false for a missing box or one turned past its corners.
struct Footprint {
    float x0, x1, y0, y1;
};

bool FootprintOf(const GameObject& object, Footprint& out)
{
    glm::vec3 low, high;
    if (!object.BoxCorners(low, high)) {
        return false;
    }
    // Written as a negated "all in order" so that a NaN corner, which fails every comparison, is
    // rejected too.
    if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z)) {
        return false;
    }
    out = {low.x, high.x, low.y, high.y};
    // An infinite edge has no cell, and converting it to int would be undefined.
    return std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) && std::isfinite(high.y);
}

// A block that is sorted into cells: a wall (solid by its kind), with an ordinary box.
bool IsFixedBlock(const GameObject& object, Footprint& footprint)
{
    return object.Kind() == PieceKind::Wall && FootprintOf(object, footprint);
}

// The cell of a coordinate; boxes that only touch still share a cell, since both ends count.
int CellOf(float coordinate)
{
    // Floor rather than a plain cast, which rounds toward zero: -0.3 belongs to cell -1, not 0.
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

SolidGrid::SolidGrid(const std::vector<GameObject*>& objects) : objectCount(objects.size())
{
    std::vector<std::pair<const GameObject*, Footprint>> fixed;
    int maxX = 0;
    int maxY = 0;
    bool any = false;
    for (const GameObject* object : objects) {
        Footprint footprint{};
        // The size limit keeps one huge wall from being listed in a vast number of cells; such a
        // wall goes to `others` instead.
        if (IsFixedBlock(*object, footprint) && footprint.x1 - footprint.x0 < 64.0f &&
            footprint.y1 - footprint.y0 < 64.0f) {
            fixed.emplace_back(object, footprint);
            originX = any ? std::min(originX, CellOf(footprint.x0)) : CellOf(footprint.x0);
            originY = any ? std::min(originY, CellOf(footprint.y0)) : CellOf(footprint.y0);
            maxX = any ? std::max(maxX, CellOf(footprint.x1)) : CellOf(footprint.x1);
            maxY = any ? std::max(maxY, CellOf(footprint.y1)) : CellOf(footprint.y1);
            // Tiles are left out altogether, as they are never solid. A wall without a usable box
            // still lands in `others`, so it is not lost.
            any = true;
        } else if (object->Kind() != PieceKind::Tile) {
            others.push_back(object);
        }
    }
    width = any ? maxX - originX + 1 : 0;
    height = any ? maxY - originY + 1 : 0;
    // Counts are stored one place up, so the sums become starts: two cells with 2 and 1 entries
    // give 0, 2, 1 and then 0, 2, 3. Cell 0 starts at 0, cell 1 at 2, and the last value is the
    // total.
    std::vector<int> counts(static_cast<size_t>(width * height) + 1, 0);
    auto forCells = [&](const Footprint& f, auto&& visit) {
        for (int y = CellOf(f.y0); y <= CellOf(f.y1); ++y) {
            for (int x = CellOf(f.x0); x <= CellOf(f.x1); ++x) {
                visit(static_cast<size_t>((y - originY) * width + (x - originX)));
            }
        }
    };
    for (const auto& [object, footprint] : fixed) {
        forCells(footprint, [&](size_t cell) { ++counts[cell + 1]; });
    }
    for (size_t cell = 1; cell < counts.size(); ++cell) {
        counts[cell] += counts[cell - 1];
    }
    // Copied before the fill below, which advances `counts` as it places entries.
    cellStart = counts;
    blocks.resize(static_cast<size_t>(counts.back()));
    for (const auto& entry : fixed) {
        const auto& object = entry.first;  // named: clang 14 cannot capture a structured binding
        // A wall is listed in each cell it covers; one spanning x from 3 to 4 is in both cells 3
        // and 4.
        forCells(entry.second, [&](size_t cell) { blocks[static_cast<size_t>(counts[cell]++)] = object; });
    }
}

bool SolidGrid::CellRange(float low, float high, int origin, int cells, int& first, int& last) const
{
    if (!(low <= high)) {
        // An inverted or broken extent: look everywhere rather than guess.
        first = 0;
        last = cells - 1;
        return cells > 0;
    }
    // The bounds of 1e9 keep the conversion to int in range. With origin 0 and 10 cells, 2.35 to
    // 2.65 gives cell 2 alone, while 12.3 to 12.6 gives first 12 and last 9, which is outside.
    first = std::max(CellOf(std::max(low, -1e9f)) - origin, 0);
    last = std::min(CellOf(std::min(high, 1e9f)) - origin, cells - 1);
    return first <= last;
}

bool SolidGrid::AnyOverlap(const GameObject& mover) const
{
    glm::vec3 low, high;
    if (!mover.BoxCorners(low, high)) {
        return false;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (CellRange(low.x, high.x, originX, width, x0, x1) && CellRange(low.y, high.y, originY, height, y0, y1)) {
        for (int y = y0; y <= y1; ++y) {
            const size_t row = static_cast<size_t>(y * width);
            // Cells of a row lie one after another in `blocks`, so one run covers x0 to x1; the
            // extra entry in `cellStart` ends the last cell's run.
            for (size_t i = static_cast<size_t>(cellStart[row + x0]); i < static_cast<size_t>(cellStart[row + x1 + 1]);
                 ++i) {
                if (mover.Intersects(*blocks[i])) {
                    return true;
                }
            }
        }
    }
    for (const GameObject* object : others) {
        // Solidity is asked at each check because it may change after the grid is built.
        if (object->IsSolid() && mover.Intersects(*object)) {
            return true;
        }
    }
    return false;
}
