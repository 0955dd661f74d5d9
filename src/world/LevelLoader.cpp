/*
 * Turns a map file into a level in stages: read the rows, check the models, build. The first stage
 * that fails returns its message, and the later ones do not run.
 */
#include "world/LevelLoader.h"

#include "assets/MapText.h"
#include "assets/ModelRegistry.h"
#include "core/Console.h"
#include "world/LevelBuilder.h"
#include "world/Map.h"

Result<std::unique_ptr<Map>> LoadLevel(const std::string& path, const ModelRegistry& models, unsigned threads)
{
    const MapReadResult read = ReadMapFile(path);
    // Printed before the result is checked, so a failed read still shows its echo.
    ConsoleWrite(read.echo);
    if (!read.ok) {
        return Failure{read.error};
    }
    if (models.cube == nullptr || models.knot == nullptr || models.mjolnir == nullptr || models.sphere == nullptr ||
        models.goalCrystal == nullptr) {
        return Failure{"Models failed to initialize for map. Exiting...\n"};
    }
    return LevelBuilder(models, threads).Build(read.grid);
}
