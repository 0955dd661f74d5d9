#include "world/LevelBuilder.h"

#include "assets/ColorForCharacter.h"
#include "assets/LevelGeometry.h"
#include "assets/MapPiece.h"
#include "core/Console.h"
#include "assets/ModelRegistry.h"
#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <system_error>
#include <utility>
#include <thread>

namespace {

constexpr int wallTexture = 0;
constexpr int floorTexture = 1;

// Where a piece goes and what it may need: its cell centre, its character, the models and the map.
struct PieceSite {
    const ModelRegistry& models;
    Map& map;
    char character;
    float x;
    float y;
};

// A non-solid tile with the floor texture: a floor tile centred at (x, y, -0.5), or the ceiling tile
// above it.
GameObject& MakeTile(LevelObjects& objects, const ModelRegistry& models, float x, float y, bool ceiling)
{
    Wall& tile = objects.Make<Wall>(models.cube, nullptr);
    tile.transform->Translate(glm::vec3(x, y, LevelGeometry::floorTileCentre));
    if (ceiling) {
        tile.transform->Translate(glm::vec3(0.0f, 0.0f, LevelGeometry::ceilingLift));
    }
    tile.solid = false;
    tile.textureIndex = floorTexture;
    return tile;
}

// A floor cell ("0"): a floor tile of its own.
GameObject& MakeFloor(LevelObjects& objects, const PieceSite& site)
{
    return MakeTile(objects, site.models, site.x, site.y, false);
}

// A solid wall block 1.3 high ("W"); the scale also stretches the translation, centring it at 0.65.
GameObject& MakeWall(LevelObjects& objects, const PieceSite& site)
{
    Wall& wall = objects.Make<Wall>(site.models.cube, nullptr);
    wall.transform->Scale(glm::vec3(1.0f, 1.0f, LevelGeometry::wallHeight));
    wall.transform->Translate(glm::vec3(site.x, site.y, LevelGeometry::pieceHeight));
    wall.solid = true;
    wall.textureIndex = wallTexture;
    return wall;
}

// A closed door ("A" to "E").
GameObject& MakeDoor(LevelObjects& objects, const PieceSite& site)
{
    Door& door = objects.Make<Door>(site.models.knot, &site.map);
    door.transform->Translate(glm::vec3(site.x, site.y, LevelGeometry::pieceHeight));
    door.letter = site.character;
    door.opening = false;
    door.openProgress = 1.0f;
    return door;
}

// A key lying on the floor, turned so its own y axis points up ("a" to "e").
GameObject& MakeKey(LevelObjects& objects, const PieceSite& site)
{
    Key& key = objects.Make<Key>(site.models.mjolnir, &site.map);
    key.transform->Translate(glm::vec3(site.x, site.y, 0.0f));
    LayKeyOnFloor(key);
    key.letter = site.character;
    key.holder = nullptr;
    key.dropTime = 0;
    return key;
}

// The small sphere marking the player's start ("S").
GameObject& MakeSpawn(LevelObjects& objects, const PieceSite& site)
{
    Spawn& spawn = objects.Make<Spawn>(site.models.sphere, nullptr);
    spawn.transform->Translate(glm::vec3(site.x, site.y, 0.0f));
    spawn.transform->Scale(0.2f);
    return spawn;
}

// The goal crystal, slightly turned ("G").
GameObject& MakeGoal(LevelObjects& objects, const PieceSite& site)
{
    Goal& goal = objects.Make<Goal>(site.models.goalCrystal, &site.map);
    goal.transform->Translate(glm::vec3(site.x, site.y, LevelGeometry::pieceHeight));
    goal.transform->Rotate(0.1f, glm::vec3(0.0f, 0.0f, 1.0f));
    return goal;
}

// How the characters of a map become pieces.
struct PieceMaker {
    MapPiece piece;
    GameObject& (*make)(LevelObjects&, const PieceSite&);
    bool standsOnFloorTile;
};

constexpr PieceMaker pieceMakers[] = {
    {MapPiece::Floor, &MakeFloor, false}, {MapPiece::Wall, &MakeWall, false},   {MapPiece::Door, &MakeDoor, true},
    {MapPiece::Key, &MakeKey, true},      {MapPiece::Spawn, &MakeSpawn, true}, {MapPiece::Goal, &MakeGoal, true},
};

// How `piece` is made, or null for no piece (an unrecognised character).
const PieceMaker* FindPieceMaker(MapPiece piece)
{
    for (const PieceMaker& maker : pieceMakers) {
        if (maker.piece == piece) {
            return &maker;
        }
    }
    return nullptr;
}

// Reports a character no piece is made of; the game writes no line break after it.
void ReportUnrecognized(char character)
{
    const std::string message = Format("Unrecognized character '%c'", character);
    ConsoleWrite(message);
}

} // namespace

LevelBuilder::LevelBuilder(const ModelRegistry& models, unsigned threads, RunStarter starter)
    : models(models), threads(threads), starter(std::move(starter))
{
}

unsigned LevelBuilder::DefaultThreads()
{
    return std::thread::hardware_concurrency() >= 2 ? 2 : 1;
}

std::future<LevelObjects> LevelBuilder::StartThread(std::function<LevelObjects()> run)
{
    return std::async(std::launch::async, std::move(run));
}

std::unique_ptr<Map> LevelBuilder::Build(const MapGrid& grid) const
{
    auto map = std::make_unique<Map>();
    map->grid = grid;
    std::vector<GridCell> cells;
    ForEachCellColumnMajor(grid, [&](int column, int row, char character) {
        const MapPiece piece = ClassifyCell(character);
        if (FindPieceMaker(piece) == nullptr) {
            ReportUnrecognized(character);
        } else {
            cells.push_back(GridCell{column, row, character, piece});
        }
    });
    for (LevelObjects& made : MakeObjects(*map, cells)) {
        map->AddOwnedObjects(std::move(made));
    }
    return map;
}

// A level's worth of objects is mostly allocation and first touches of fresh memory, which several cores
// do side by side: a large level is made in as many runs of cells as there are threads, all at once, and
// joined in cell order. Each run makes its objects in an arena of its own, so the threads share no
// allocator. A failure on another thread (out of memory) is raised again here. A thread the system
// refuses costs only speed: its run is made here when its turn comes, so the level is the same.
std::vector<LevelObjects> LevelBuilder::MakeObjects(Map& map, std::span<const GridCell> cells) const
{
    constexpr size_t cellsWorthAThread = 2048;
    const size_t runs = std::min<size_t>(threads, cells.size() / cellsWorthAThread);
    std::vector<LevelObjects> made;
    if (runs < 2) {
        made.push_back(MakeObjectsOf(map, cells));
        return made;
    }
    const size_t runLength = (cells.size() + runs - 1) / runs;
    std::vector<std::future<LevelObjects>> later;
    for (size_t start = runLength; start < cells.size(); start += runLength) {
        const std::span<const GridCell> run = cells.subspan(start, std::min(runLength, cells.size() - start));
        std::function<LevelObjects()> make = [this, &map, run] { return MakeObjectsOf(map, run); };
        try {
            later.push_back(starter(make));
        } catch (const std::system_error&) {
            later.push_back(std::async(std::launch::deferred, std::move(make)));
        }
    }
    made.push_back(MakeObjectsOf(map, cells.first(runLength)));
    for (std::future<LevelObjects>& run : later) {
        made.push_back(run.get());
    }
    return made;
}

LevelObjects LevelBuilder::MakeObjectsOf(Map& map, std::span<const GridCell> cells) const
{
    LevelObjects objects;
    objects.Reserve(cells.size() * 2);
    for (const GridCell& cell : cells) {
        MakeCell(objects, map, cell);
    }
    return objects;
}

void LevelBuilder::MakeCell(LevelObjects& objects, Map& map, const GridCell& cell) const
{
    const float x = static_cast<float>(cell.column) + 0.5f;
    const float y = static_cast<float>(cell.row) + 0.5f;
    const PieceMaker& maker = *FindPieceMaker(cell.piece);
    const glm::vec3 color = ColorForCharacter(cell.character);
    maker.make(objects, PieceSite{models, map, cell.character, x, y}).color = color;
    if (maker.standsOnFloorTile) {
        MakeTile(objects, models, x, y, false).color = color;
    }
    MakeTile(objects, models, x, y, true).color = color;
}
