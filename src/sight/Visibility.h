#pragma once

#include "sight/CellGrid.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

// The horizontal extent of a level view: where the eye stands and the wedge of directions it sees.
struct ViewWedge {
    glm::dvec2 eye;      // world x and y of the eye
    glm::dvec2 forward;  // horizontal view direction, unit length
    double halfWidth;    // sideways extent per unit ahead at the edge of the view (tan of half the field)
};

// Which cells of a grid can be seen from an eye standing between floor and ceiling height: sight starts
// in the cell(s) holding the eye (or at the grid's border, from outside it), stays inside the wedge, and
// stops at wall cells, which are seen themselves. Through a hole sight can dive under the floor, where no
// wall stops it: every cell behind a seen hole within the directions through it counts as seen; so does
// every cell in view from an eye outside the grid. Errs on the side of seeing: rays through a corner
// pass, and every edge is widened by a small margin.
class CellVisibility {
public:
    // Works out the seen cells for this view; the scratch space is kept for the next call.
    void Compute(const CellGrid& grid, const ViewWedge& view);
    // Whether the cell was seen by the last Compute; false outside the grid.
    bool IsSeen(int column, int row) const;
    // The seen cells of the last Compute (row * width + column), each once.
    const std::vector<int>& SeenCells() const { return seenList; }

    struct Interval {
        double low, high;
    };

private:
    // One pass of sight from the seeded cells; walls stop it unless `throughWalls`.
    void Spread(bool throughWalls);
    // Sight reaches cell `index` through the directions `interval`.
    void Reach(int column, int row, Interval interval, bool throughWalls);
    // Sends the directions that reach `index` on across its edges and corners.
    void PassOn(int index, bool throughWalls);
    // Seeds the cells around the eye, or the border cells facing an eye outside the grid.
    void Seed(bool throughWalls);
    // Forgets the directions of every cell (not the seen marks).
    void ClearDirections();

    const CellGrid* grid = nullptr;
    ViewWedge view{};
    std::vector<std::uint8_t> seen;
    std::vector<int> seenList;
    std::vector<int> slotOf;                       // per cell: its slot in `directions`, or -1
    std::vector<std::vector<Interval>> directions; // per slot: sorted, disjoint intervals of slope; may hold
                                                   // more (emptied) sets than slots in use
    std::vector<int> slotCell;                     // per slot in use: its cell
    std::vector<Interval> mergeScratch;            // working space of the set merges
    std::vector<Interval> through;                 // the directions a cell passes on, copied out
    std::vector<int> queue;
    std::vector<std::uint8_t> queued;
};
