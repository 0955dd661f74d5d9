/*
 * Fills the distance tables with one breadth-first walk in the constructor; the lookups then only
 * read them. The single-source constructor hands over to the one for several sources, which starts
 * from all of them at once.
 */
#include "CellDistances.h"

#include <algorithm>
#include <array>

CellDistances::CellDistances(const MapLayout& layout, const IndexSet& opened, int source)
    : CellDistances(layout, opened, std::vector<int>{source})
{
}

CellDistances::CellDistances(const MapLayout& layout, const IndexSet& opened, const std::vector<int>& sources)
    : distance(static_cast<size_t>(layout.CellCount()), unreachable),
      previous(static_cast<size_t>(layout.CellCount()), -1), origin(static_cast<size_t>(layout.CellCount()), -1)
{
    std::vector<int> queue = sources;
    for (int source : sources) {
        distance[static_cast<size_t>(source)] = 0;
        origin[static_cast<size_t>(source)] = source;
    }
    std::array<int, 4> next{};
    // Walks by index, because push_back may move the vector's contents.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        for (int i = 0, n = layout.Neighbours(cell, next); i < n; ++i) {
            const int other = next[static_cast<size_t>(i)];
            const WalkCell kind = layout.Kind(other);
            const bool walkable =
                kind == WalkCell::Open || (kind == WalkCell::Door && opened.Has(layout.DoorAt(other)));
            // Cells leave the queue in order of distance, so the first arrival is a shortest one
            // and is never overwritten. On a tie the source listed first wins.
            if (walkable && distance[static_cast<size_t>(other)] == unreachable) {
                distance[static_cast<size_t>(other)] = distance[static_cast<size_t>(cell)] + 1;
                previous[static_cast<size_t>(other)] = cell;
                origin[static_cast<size_t>(other)] = origin[static_cast<size_t>(cell)];
                queue.push_back(other);
            }
        }
    }
}

std::vector<int> CellDistances::PathTo(int cell) const
{
    std::vector<int> path;
    // A source has no previous cell (-1), which ends the walk back.
    for (int at = cell; at >= 0; at = previous[static_cast<size_t>(at)]) {
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}
