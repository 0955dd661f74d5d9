// Loading a maze of about 128 by 128 cells made by mapgen's generator: reading the text, building the
// level, and the whole file load, with the heap each level object costs.

#include "BenchMaze.h"
#include "core/MutedConsole.h"
#include "unit/WorldTestModels.h"

#include "assets/ModelRegistry.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/LevelBuilder.h"
#include "world/LevelLoader.h"
#include "world/Map.h"
#include "assets/MapText.h"
#include "world/Wall.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int side = 128;

// Five cube models of 36 vertices, standing in for the game's models.
struct BenchModels {
    Model models[5] = {WorldTestModels::Cube(), WorldTestModels::Cube(), WorldTestModels::Cube(),
                       WorldTestModels::Cube(), WorldTestModels::Cube()};
    ModelRegistry registry{&models[0], &models[1], &models[2], &models[3], &models[4]};
};

void ReadMapText128(benchmark::State& state)
{
    const std::string text = BenchMazeText(side);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMapText(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReadMapText128)->Unit(benchmark::kMicrosecond);

// Building the level on the given number of threads (the argument).
void BuildLevel128(benchmark::State& state)
{
    BenchModels models;
    const MapGrid grid = ReadMapText(BenchMazeText(side)).grid;
    const LevelBuilder builder(models.registry, static_cast<unsigned>(state.range(0)));
    size_t objects = 0;
    for (auto _ : state) {
        std::unique_ptr<Map> map = builder.Build(grid);
        objects = map->objects.size();
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BuildLevel128)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own five models read from data/models, or none when a file is missing or unreadable.
std::unique_ptr<BenchModels> GameModels()
{
    auto loaded = std::make_unique<BenchModels>();
    const std::string folder = std::string(MAZE_DATA_DIR) + "/models/";
    const char* txtFiles[] = {"cube.txt", "knot.txt", nullptr, "sphere.txt", nullptr};
    const char* objFiles[] = {nullptr, nullptr, "mjolnir.obj", nullptr, "goal_crystal.obj"};
    MutedConsole muted;
    for (int index = 0; index < 5; ++index) {
        const std::string file = folder + (txtFiles[index] != nullptr ? txtFiles[index] : objFiles[index]);
        if (!std::filesystem::exists(file)) {
            return nullptr;
        }
        loaded->models[index] = Model();
        Model& model = loaded->models[index];
        if ((txtFiles[index] != nullptr ? model.LoadTxt(file) : model.LoadObj(file)).has_value()) {
            return nullptr;
        }
    }
    return loaded;
}

// The whole load of the file: reading, echoing every row (to /dev/null) and building. Argument 1 uses
// the game's own models, whose vertex counts set the cost of each piece's box.
void LoadMap128(benchmark::State& state)
{
    std::unique_ptr<BenchModels> loaded = state.range(0) == 1 ? GameModels() : std::make_unique<BenchModels>();
    if (loaded == nullptr) {
        state.SkipWithError("the game's models are not in data/models");
        return;
    }
    BenchModels& models = *loaded;
    const std::string path = (std::filesystem::temp_directory_path() / "maze_bench_map128.txt").string();
    std::ofstream(path, std::ios::binary) << BenchMazeText(side);
    {
        MutedConsole muted;
        for (auto _ : state) {
            Result<std::unique_ptr<Map>> map = LoadLevel(path, models.registry, LevelBuilder::DefaultThreads());
            state.PauseTiming();
            if (!map) {
                state.SkipWithError(map.Error().message.c_str());
                break;
            }
            map->reset();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(LoadMap128)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Heap in use, as the allocator counts it: small blocks and the large ones it maps on their own (a
// level's arena blocks among them).
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Memory resident in the process, as the system counts it (what a player's machine pays).
size_t ResidentBytes()
{
    size_t programPages = 0;
    size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> programPages >> residentPages;
    return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// One build, measured by the heap it leaves in use and by the memory it makes resident, reported per
// object next to the plain sizes. The resident figure holds for a first build: a later one may reuse
// pages an earlier one left behind.
void LevelMemory128(benchmark::State& state)
{
    BenchModels models;
    const MapGrid grid = ReadMapText(BenchMazeText(side)).grid;
    const LevelBuilder builder(models.registry);
    double bytes = 0;
    double resident = 0;
    double objects = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        const size_t residentBefore = ResidentBytes();
        std::unique_ptr<Map> map = builder.Build(grid);
        bytes = static_cast<double>(HeapInUse() - before);
        resident = static_cast<double>(ResidentBytes()) - static_cast<double>(residentBefore);
        objects = static_cast<double>(map->objects.size());
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    state.counters["levelBytes"] = bytes;
    state.counters["bytesPerObject"] = bytes / objects;
    state.counters["residentPerObject"] = resident / objects;
    state.counters["sizeofWall"] = sizeof(Wall);
    state.counters["sizeofTransformable"] = sizeof(Transformable);
    state.counters["sizeofBoundingBox"] = sizeof(BoundingBox);
}
BENCHMARK(LevelMemory128)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
