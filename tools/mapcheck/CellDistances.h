#pragma once

#include "IndexSet.h"
#include "MapLayout.h"

#include <climits>
#include <vector>

// Walking distances in cell moves from one cell to every other, through open cells and opened doors, with
// the way back along one shortest path.
class CellDistances {
public:
    static constexpr int unreachable = INT_MAX;

    CellDistances(const MapLayout& layout, const IndexSet& opened, int source);
    // Distances from the nearest of several sources.
    CellDistances(const MapLayout& layout, const IndexSet& opened, const std::vector<int>& sources);

    // Cell moves from the (nearest) source to `cell`, or `unreachable`.
    int To(int cell) const { return distance[static_cast<size_t>(cell)]; }
    // The source nearest to a reachable cell.
    int SourceOf(int cell) const { return origin[static_cast<size_t>(cell)]; }
    // The cells of a shortest path from the (nearest) source to `cell`, both included; `cell` must be
    // reachable.
    std::vector<int> PathTo(int cell) const;

private:
    std::vector<int> distance;
    std::vector<int> previous;
    std::vector<int> origin;
};
