#pragma once

#include "assets/MapPiece.h"
#include "assets/MapText.h"
#include "world/LevelObjects.h"

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

class GameObject;
class Map;
class ModelRegistry;

// A recognised cell of a grid: where it is, its character and the piece it makes.
struct GridCell {
    int column;
    int row;
    char character;
    MapPiece piece;
};

// Starts `run` on a new thread and hands back its result to come; throws std::system_error where the
// system refuses a thread (a process or container at its thread limit).
using RunStarter = std::function<std::future<LevelObjects>(std::function<LevelObjects()> run)>;

// Turns a checked map grid into a level: column by column, each recognised cell's piece, its floor tile
// when the piece stands on one, then its ceiling tile, all in the colour of the cell's character.
class LevelBuilder {
public:
    // The builder draws every piece with the registry's models, which must all be loaded. A large level is
    // made on up to `threads` threads at once, started by `starter`, with the same result as on one; a run
    // whose thread is refused is made on the calling thread in its turn.
    explicit LevelBuilder(const ModelRegistry& models, unsigned threads = DefaultThreads(),
                          RunStarter starter = StartThread);

    // Two threads where the machine has at least two cores, otherwise one.
    static unsigned DefaultThreads();
    // Starts the run on a thread of its own.
    static std::future<LevelObjects> StartThread(std::function<LevelObjects()> run);

    // A new level from `grid`; unrecognised characters are reported and leave their cell empty.
    std::unique_ptr<Map> Build(const MapGrid& grid) const;

private:
    // The objects of `cells` in cell order, for a level that will be `map`, in one run per thread.
    std::vector<LevelObjects> MakeObjects(Map& map, std::span<const GridCell> cells) const;
    // The same, on the calling thread alone.
    LevelObjects MakeObjectsOf(Map& map, std::span<const GridCell> cells) const;
    // Appends the objects of one cell to `objects`: its piece, its floor tile if it stands on one, its ceiling.
    void MakeCell(LevelObjects& objects, Map& map, const GridCell& cell) const;

    const ModelRegistry& models;
    unsigned threads;
    RunStarter starter;
};
