// Feeds arbitrary bytes to the map checker's reading and solving, as mapcheck does for a file: the report
// must come back whole, with a layout exactly when the map loaded and a plan only for a solvable map.

#include "SilentOutput.h"
#include "MapReport.h"
#include "assets/MapText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Grids larger than this are only read, not solved, so each run stays quick.
constexpr long largestSolvedGrid = 4096;

// Small limits: the solver's give-up paths are as much worth reaching as its answers.
const CheckLimits limits{2000, 200000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MapReadResult read = ReadMapText(std::string(reinterpret_cast<const char*>(data), size));
    if (read.ok && static_cast<long>(read.grid.width) * read.grid.height > largestSolvedGrid) {
        return 0;
    }
    const MapReport report = MapReport::Check("fuzz.txt", read, limits);
    const bool loaded = report.status != 1;
    if (report.status < 0 || report.status > 2 || loaded != read.ok || (report.layout != nullptr) != read.ok ||
        (report.plan.has_value() && report.status != 0) || report.text.empty() || report.text.back() != '\n') {
        __builtin_trap();
    }
    return 0;
}
