#include "sight/Visibility.h"

#include <algorithm>
#include <cmath>

namespace {

using Interval = CellVisibility::Interval;

// Nothing at or behind the eye's own plane is seen; the segment is cut there.
constexpr double minForward = 1e-9;
// Every edge's directions are widened by this much slope (about a twentieth of a pixel on a wide
// window), so rounding in the rasterizer can never show a sliver sight ruled out.
constexpr double slopeMargin = 1e-4;
// An eye this close to a cell's edge counts as standing in the cell beyond it too.
constexpr double seedMargin = 1e-4;

// A point in the eye's frame: distance ahead and distance to the right.
struct Ahead {
    double forward;
    double right;
};

Ahead InEyeFrame(const ViewWedge& view, glm::dvec2 point)
{
    const glm::dvec2 d = point - view.eye;
    return {d.x * view.forward.x + d.y * view.forward.y, d.x * view.forward.y - d.y * view.forward.x};
}

// The slopes (right per ahead) of the part of segment a-b in front of the eye, widened; false if none.
bool SegmentSlopes(const ViewWedge& view, glm::dvec2 a, glm::dvec2 b, Interval& out)
{
    Ahead p = InEyeFrame(view, a);
    Ahead q = InEyeFrame(view, b);
    if (p.forward < minForward && q.forward < minForward) {
        return false;
    }
    if (p.forward < minForward) {
        const double t = (minForward - p.forward) / (q.forward - p.forward);
        p = {minForward, p.right + t * (q.right - p.right)};
    } else if (q.forward < minForward) {
        const double t = (minForward - q.forward) / (p.forward - q.forward);
        q = {minForward, q.right + t * (p.right - q.right)};
    }
    const double first = p.right / p.forward;
    const double second = q.right / q.forward;
    out = {std::min(first, second) - slopeMargin, std::max(first, second) + slopeMargin};
    return true;
}

// Adds `added` to the sorted, disjoint `set`; answers whether the set grew. `scratch` is working space
// kept between calls, so a frame's sight allocates only while its sets are still growing.
bool Merge(std::vector<Interval>& set, Interval added, std::vector<Interval>& scratch)
{
    for (const Interval& present : set) {
        if (present.low <= added.low && added.high <= present.high) {
            return false;
        }
    }
    std::vector<Interval>& merged = scratch;
    merged.clear();
    bool placed = false;
    for (const Interval& present : set) {
        if (present.high < added.low) {
            merged.push_back(present);
        } else if (added.high < present.low) {
            if (!placed) {
                merged.push_back(added);
                placed = true;
            }
            merged.push_back(present);
        } else {
            added = {std::min(added.low, present.low), std::max(added.high, present.high)};
        }
    }
    if (!placed) {
        merged.push_back(added);
    }
    set.swap(merged);
    return true;
}

} // namespace

void CellVisibility::Compute(const CellGrid& cells, const ViewWedge& wedge)
{
    grid = &cells;
    view = wedge;
    const size_t count = cells.kinds.size();
    if (seen.size() != count) {
        // Another grid: the last one's cells and slots mean nothing here.
        seen.assign(count, 0);
        slotOf.assign(count, -1);
        queued.assign(count, 0);
        seenList.clear();
        slotCell.clear();
        for (std::vector<Interval>& set : directions) {
            set.clear();
        }
    }
    for (int index : seenList) {
        seen[static_cast<size_t>(index)] = 0;
    }
    seenList.clear();
    ClearDirections();
    // From outside the grid sight can come in under the floor, where no wall stops it.
    const bool outside = !(view.eye.x >= 0.0 && view.eye.y >= 0.0 && view.eye.x <= cells.width &&
                           view.eye.y <= cells.height);
    Seed(outside);
    Spread(outside);
    if (outside) {
        return;
    }
    // Sight that reached a hole goes on under the floor, in the directions that reached the hole.
    std::vector<std::pair<int, std::vector<Interval>>> holes;
    for (size_t slot = 0; slot < slotCell.size(); ++slot) {
        const int cell = slotCell[slot];
        if (cells.kinds[static_cast<size_t>(cell)] == CellKind::Hole) {
            holes.emplace_back(cell, directions[slot]);
        }
    }
    if (holes.empty()) {
        return;
    }
    ClearDirections();
    for (const auto& [cell, intervals] : holes) {
        for (const Interval& interval : intervals) {
            Reach(cell % cells.width, cell / cells.width, interval, true);
        }
    }
    Spread(true);
}

bool CellVisibility::IsSeen(int column, int row) const
{
    if (grid == nullptr || !grid->Contains(column, row)) {
        return false;
    }
    return seen[static_cast<size_t>(row * grid->width + column)] != 0;
}

void CellVisibility::ClearDirections()
{
    // The slots' sets stay allocated for the next frame; only the slots in use are emptied.
    for (size_t slot = 0; slot < slotCell.size(); ++slot) {
        slotOf[static_cast<size_t>(slotCell[slot])] = -1;
        directions[slot].clear();
    }
    slotCell.clear();
}

void CellVisibility::Seed(bool throughWalls)
{
    const Interval whole{-view.halfWidth, view.halfWidth};
    const glm::dvec2 eye = view.eye;
    const int firstColumn = static_cast<int>(std::floor(eye.x - seedMargin));
    const int lastColumn = static_cast<int>(std::floor(eye.x + seedMargin));
    const int firstRow = static_cast<int>(std::floor(eye.y - seedMargin));
    const int lastRow = static_cast<int>(std::floor(eye.y + seedMargin));
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            Reach(column, row, whole, false);
        }
    }
    // From outside, sight enters through the sides of the grid that face the eye: cell (column, row)
    // through its edge from a to b, within the view. The sides are walked only when the eye is on or
    // beyond them, so a seed inside costs nothing per cell.
    const auto enter = [&](int column, int row, glm::dvec2 a, glm::dvec2 b) {
        Interval slopes{};
        if (SegmentSlopes(view, a, b, slopes)) {
            Reach(column, row, {std::max(slopes.low, whole.low), std::min(slopes.high, whole.high)}, throughWalls);
        }
    };
    const double width = grid->width;
    const double height = grid->height;
    const bool lowY = eye.y < seedMargin, highY = eye.y > height - seedMargin;
    const bool lowX = eye.x < seedMargin, highX = eye.x > width - seedMargin;
    for (int column = 0; (lowY || highY) && column < grid->width; ++column) {
        if (lowY) {
            enter(column, 0, {column, 0.0}, {column + 1.0, 0.0});
        }
        if (highY) {
            enter(column, grid->height - 1, {column, height}, {column + 1.0, height});
        }
    }
    for (int row = 0; (lowX || highX) && row < grid->height; ++row) {
        if (lowX) {
            enter(0, row, {0.0, row}, {0.0, row + 1.0});
        }
        if (highX) {
            enter(grid->width - 1, row, {width, row}, {width, row + 1.0});
        }
    }
}

void CellVisibility::Reach(int column, int row, Interval interval, bool throughWalls)
{
    if (interval.low > interval.high || !grid->Contains(column, row)) {
        return;  // a ray that leaves the grid never comes back into it
    }
    const int index = row * grid->width + column;
    if (seen[static_cast<size_t>(index)] == 0) {
        seen[static_cast<size_t>(index)] = 1;
        seenList.push_back(index);
    }
    if (!throughWalls && grid->kinds[static_cast<size_t>(index)] == CellKind::Wall) {
        return;
    }
    int& slot = slotOf[static_cast<size_t>(index)];
    if (slot < 0) {
        slot = static_cast<int>(slotCell.size());
        if (slotCell.size() == directions.size()) {
            directions.emplace_back();
        }
        slotCell.push_back(index);
    }
    if (Merge(directions[static_cast<size_t>(slot)], interval, mergeScratch) && queued[static_cast<size_t>(index)] == 0) {
        queued[static_cast<size_t>(index)] = 1;
        queue.push_back(index);
    }
}

void CellVisibility::Spread(bool throughWalls)
{
    for (size_t next = 0; next < queue.size(); ++next) {
        const int index = queue[next];
        queued[static_cast<size_t>(index)] = 0;
        PassOn(index, throughWalls);
    }
    queue.clear();
}

void CellVisibility::PassOn(int index, bool throughWalls)
{
    const int column = index % grid->width;
    const int row = index / grid->width;
    const double x = column;
    const double y = row;
    // Edges as (neighbour offset, the edge's two ends); corners as (diagonal offset, the corner).
    const struct {
        int dc, dr;
        glm::dvec2 a, b;
    } edges[] = {{-1, 0, {x, y}, {x, y + 1}},
                 {1, 0, {x + 1, y}, {x + 1, y + 1}},
                 {0, -1, {x, y}, {x + 1, y}},
                 {0, 1, {x, y + 1}, {x + 1, y + 1}}};
    const struct {
        int dc, dr;
        glm::dvec2 at;
    } corners[] = {{-1, -1, {x, y}}, {1, -1, {x + 1, y}}, {-1, 1, {x, y + 1}}, {1, 1, {x + 1, y + 1}}};
    // Copied: reaching a neighbour may grow the slot list under us.
    const std::vector<Interval>& reached = directions[static_cast<size_t>(slotOf[static_cast<size_t>(index)])];
    through.assign(reached.begin(), reached.end());
    for (const auto& edge : edges) {
        Interval slopes{};
        if (!SegmentSlopes(view, edge.a, edge.b, slopes)) {
            continue;
        }
        for (const Interval& interval : through) {
            Reach(column + edge.dc, row + edge.dr,
                  {std::max(interval.low, slopes.low), std::min(interval.high, slopes.high)}, throughWalls);
        }
    }
    // A ray exactly through a corner squeezes between two diagonal walls.
    for (const auto& corner : corners) {
        Interval slopes{};
        if (!SegmentSlopes(view, corner.at, corner.at, slopes)) {
            continue;
        }
        for (const Interval& interval : through) {
            if (interval.low <= slopes.high && slopes.low <= interval.high) {
                Reach(column + corner.dc, row + corner.dr,
                      {std::max(interval.low, slopes.low), std::min(interval.high, slopes.high)}, throughWalls);
                break;
            }
        }
    }
}
