#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Objects filed by the cells of a grid they stand in, once per level, so a frame finds the objects of
// the cells it sees without looking at any other. An object may stand in several cells.
class CellObjects {
public:
    // Where one object stands: its list index and the cells it covers, within the grid.
    struct Entry {
        std::uint32_t index;
        int firstColumn, firstRow, lastColumn, lastRow;
    };

    // Nothing filed, for no objects.
    CellObjects() = default;
    // Files `entries` over a grid `width` cells wide and `height` high, for a list of `objects` objects.
    CellObjects(int width, int height, std::size_t objects, const std::vector<Entry>& entries);

    // Collects into `found` (emptied first) the list indices of the objects standing in any of `cells`
    // (row * width + column), each once, in list order. The cost follows the cells and objects found.
    void Gather(const std::vector<int>& cells, std::vector<std::uint32_t>& found);
    // Whether object `index` was found by the last Gather.
    bool Found(std::size_t index) const { return foundMark[index] == mark; }

private:
    std::vector<std::uint32_t> cellStart;  // per cell: where its objects begin in `filed`; one more at the end
    std::vector<std::uint32_t> filed;      // list indices, cell after cell
    std::vector<std::uint32_t> foundMark;  // per object: the Gather that last found it
    std::uint32_t mark = 0;                // this Gather's number; no object's mark matches at first
};
