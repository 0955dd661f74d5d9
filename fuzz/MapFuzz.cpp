// Feeds arbitrary bytes to the map reader and builds a level from whatever it accepts: neither may crash,
// read out of bounds or break the grid's promise of exactly height rows of exactly width characters.

#include "SilentOutput.h"
#include "assets/Model.h"
#include "assets/ModelRegistry.h"
#include "world/LevelBuilder.h"
#include "world/Map.h"
#include "assets/MapText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Grids larger than this are only read, not built, so each run stays quick.
constexpr long largestBuiltGrid = 4096;

// Stops the run when the reader's answer breaks its own promise.
void CheckReadResult(const MapReadResult& result)
{
    if (!result.ok) {
        if (result.error.empty() || result.error.back() != '\n') {
            std::abort();
        }
        return;
    }
    if (!result.error.empty() || result.grid.width < 0 || result.grid.height < 0 ||
        result.grid.rows.size() != static_cast<size_t>(result.grid.height)) {
        std::abort();
    }
    for (const std::string& row : result.grid.rows) {
        if (row.size() != static_cast<size_t>(result.grid.width) || row.empty() || row[0] == '#') {
            std::abort();
        }
    }
}

// One triangle: enough for every piece to get a box.
Model TinyModel()
{
    Model model;
    model.vertexData = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1};
    model.vertexCount = 3;
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MapReadResult result = ReadMapText(std::string(reinterpret_cast<const char*>(data), size));
    CheckReadResult(result);
    if (!result.ok || static_cast<long>(result.grid.width) * result.grid.height > largestBuiltGrid) {
        return 0;
    }
    static Model model = TinyModel();
    static ModelRegistry models{&model, &model, &model, &model, &model};
    const std::unique_ptr<Map> map = LevelBuilder(models).Build(result.grid);
    if (map->objects.size() > 3 * static_cast<size_t>(result.grid.width) * result.grid.height) {
        std::abort();
    }
    return 0;
}
