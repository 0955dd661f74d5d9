/*
 * Packs the cells' object lists into one array, with cellStart marking where each cell's run
 * begins and ends. The constructor builds both once; Gather then walks the runs of the given cells
 * and stamps each object with the current mark, which removes duplicates and answers Found.
 * Indices and cells are not range-checked.
 */
#include "frame/CellObjects.h"

#include <algorithm>

CellObjects::CellObjects(int width, int height, std::size_t objects, const std::vector<Entry>& entries)
    : cellStart(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 1, 0), foundMark(objects, 0)
{
    // Counted first, then placed: one block for the whole level instead of a list per cell.
    auto forEachCell = [width](const Entry& entry, auto&& visit) {
        for (int row = entry.firstRow; row <= entry.lastRow; ++row) {
            for (int column = entry.firstColumn; column <= entry.lastColumn; ++column) {
                visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column));
            }
        }
    };
    for (const Entry& entry : entries) {
        // Counted one slot late, so that the running sum below turns counts into starts.
        forEachCell(entry, [&](std::size_t cell) { ++cellStart[cell + 1]; });
    }
    // Three cells holding 2, 0 and 1 objects go from 0,2,0,1 to 0,2,2,3: the middle run is empty
    // and the last begins at 2.
    for (std::size_t cell = 1; cell < cellStart.size(); ++cell) {
        cellStart[cell] += cellStart[cell - 1];
    }
    filed.resize(cellStart.back());
    // A moving write position per cell; cellStart itself must stay as it is for Gather.
    std::vector<std::uint32_t> next(cellStart.begin(), cellStart.end() - 1);
    for (const Entry& entry : entries) {
        forEachCell(entry, [&](std::size_t cell) { filed[next[cell]++] = entry.index; });
    }
}

void CellObjects::Gather(const std::vector<int>& cells, std::vector<std::uint32_t>& found)
{
    found.clear();
    if (++mark == 0) {
        // After four billion frames the marks wrap: forget them all once.
        std::fill(foundMark.begin(), foundMark.end(), 0);
        // Zero is what the cleared marks hold, so counting restarts at 1 or every object would
        // seem found already.
        mark = 1;
    }
    for (int cell : cells) {
        const auto first = filed.begin() + cellStart[static_cast<std::size_t>(cell)];
        const auto last = filed.begin() + cellStart[static_cast<std::size_t>(cell) + 1];
        for (auto object = first; object != last; ++object) {
            if (foundMark[*object] != mark) {
                foundMark[*object] = mark;
                found.push_back(*object);
            }
        }
    }
    // Objects were met cell by cell; sorting the indices restores list order.
    std::sort(found.begin(), found.end());
}
