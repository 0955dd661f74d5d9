// One frame pass and one player update on the default maze and on generated large mazes, with OpenGL
// stubbed out: what the game costs the processor per frame, apart from the driver.

#include "BenchMaze.h"

#include "session/CommandLine.h"
#include "session/Game.h"
#include "assets/ModelRegistry.h"
#include "support/FullScanOverlap.h"
#include "core/MutedConsole.h"
#include "platforms/headless/HeadlessGL.h"
#include "platforms/headless/ScriptedPlatform.h"
#include "world/Map.h"
#include "world/SolidGrid.h"
#include "frame/ViewCulling.h"
#include "sight/CellGrid.h"
#include "sight/Visibility.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The game's options with none given: its default window size is the one measured.
const CommandLine defaults;

// The game set up on a map, with OpenGL stubbed and the set-up's printing silenced.
struct BenchGame {
    explicit BenchGame(const std::string& mapFile)
    {
        HeadlessGL::Install();
        HeadlessGL::SetRecording(false);
        MutedConsole muted;
        if (std::optional<Failure> failure = game.SetUp(mapFile, defaults.width, defaults.height)) {
            // Nothing can be measured without the game.
            std::fputs(failure->message.c_str(), stderr);
            std::exit(failure->status);
        }
    }
    ScriptedPlatform platform;
    Game game{platform};
};

// The map file for the benchmark argument `size`: 0 is the default maze, map2.txt; any other size is a
// generated maze, written to /tmp the first time it is asked for and reused after (google benchmark calls
// each benchmark several times, and generating the 257 maze is slow).
std::string MapFile(int size)
{
    if (size == 0) {
        return "map2.txt";
    }
    static std::map<int, std::string> written;
    auto found = written.find(size);
    if (found == written.end()) {
        const std::string path = "/tmp/maze-bench-" + std::to_string(size) + ".txt";
        std::ofstream(path) << BenchMazeText(size);
        found = written.emplace(size, path).first;
    }
    return found->second;
}

// The game set up afresh, from the data folder, on the maze of the benchmark's first argument, with the
// clock at 10 s (past the game's first seconds). Trap: the game lives on until the next set-up replaces it,
// so the level is never torn down inside a timed run; one game at a time is kept.
BenchGame& SetUpGame(const benchmark::State& state)
{
    chdir(MAZE_DATA_DIR);
    static std::unique_ptr<BenchGame> bench;
    bench = std::make_unique<BenchGame>(MapFile(static_cast<int>(state.range(0))));
    bench->platform.ticks = 10000;
    return *bench;
}

// One whole frame pass.
void FramePass(benchmark::State& state)
{
    BenchGame& bench = SetUpGame(state);
    for (auto _ : state) {
        bench.game.FramePass();
    }
    state.counters["objects"] = static_cast<double>(bench.game.GetMap()->objects.size());
}

// One update of the player alone.
void PlayerUpdate(benchmark::State& state)
{
    BenchGame& bench = SetUpGame(state);
    Player& player = bench.game.GetPlayer();
    for (auto _ : state) {
        player.Update();
    }
    state.counters["objects"] = static_cast<double>(bench.game.GetMap()->objects.size());
}

// The sight step of one frame: the seen cells from the player's view, then the place of every object
// the frame pass visits checked against them, as the frame pass does it.
void Visibility(benchmark::State& state)
{
    BenchGame& bench = SetUpGame(state);
    Map& map = *bench.game.GetMap();
    Camera& camera = bench.game.GetCamera();
    ViewCulling culling(map);
    const glm::vec3 eye = camera.eye->WorldPosition();
    const glm::vec3 target = camera.target->WorldPosition();
    const glm::mat4 view = LookAt(eye, target, camera.up->WorldPosition() - eye);
    const glm::mat4 projection = Perspective(static_cast<float>(defaults.width) / static_cast<float>(defaults.height));
    size_t shown = 0;
    for (auto _ : state) {
        culling.BeginFrame(eye, target, view, projection);
        shown = 0;
        if (const std::vector<std::uint32_t>* visits = culling.Visits()) {
            for (std::uint32_t i : *visits) {
                shown += culling.MayShow(i, *map.objects[i]) ? 1 : 0;
            }
        } else {
            for (size_t i = 0; i < map.objects.size(); ++i) {
                shown += culling.MayShow(i, *map.objects[i]) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(shown);
    }
    state.counters["objects"] = static_cast<double>(map.objects.size());
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["cells seen"] = static_cast<double>(culling.Visibility().SeenCells().size());
}

// The seen cells alone, from the player's view at the spawn: what the sight step costs before any
// object is looked at.
void SightStep(benchmark::State& state)
{
    BenchGame& bench = SetUpGame(state);
    Camera& camera = bench.game.GetCamera();
    const CellGrid grid = CellGridOfMap(bench.game.GetMap()->grid);
    const glm::vec3 eye = camera.eye->WorldPosition();
    const glm::vec3 ahead = camera.target->WorldPosition() - eye;
    const glm::dvec2 forward = glm::normalize(glm::dvec2(ahead.x, ahead.y));
    const double halfWidth = 1.0 / Perspective(static_cast<float>(defaults.width) / static_cast<float>(defaults.height))[0][0];
    CellVisibility visibility;
    for (auto _ : state) {
        visibility.Compute(grid, {{eye.x, eye.y}, forward, halfWidth});
        benchmark::DoNotOptimize(visibility.SeenCells().data());
    }
    state.counters["cells"] = static_cast<double>(grid.kinds.size());
    state.counters["cells seen"] = static_cast<double>(visibility.SeenCells().size());
}

// The player's solid check at the spawn: the grid's answer against a scan of the whole list, the way
// the check was made before the grid.
void SolidCheck(benchmark::State& state)
{
    BenchGame& bench = SetUpGame(state);
    const Map& map = *bench.game.GetMap();
    const Player& player = bench.game.GetPlayer();
    const SolidGrid grid(map.objects);
    const bool useGrid = state.range(1) != 0;
    for (auto _ : state) {
        const bool hit = useGrid ? grid.AnyOverlap(player) : ScanSaysOverlap(map, player);
        benchmark::DoNotOptimize(hit);
    }
    state.SetLabel(useGrid ? "grid" : "full scan");
}

} // namespace

// 0 stands for the default maze, map2.txt; other arguments are generated square mazes of that size.
BENCHMARK(FramePass)->Arg(0)->Arg(21)->Arg(129)->Arg(257)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayerUpdate)->Arg(0)->Arg(129)->Arg(257)->Unit(benchmark::kMicrosecond);
BENCHMARK(Visibility)->Arg(0)->Arg(21)->Arg(129)->Arg(257)->Unit(benchmark::kMicrosecond);
BENCHMARK(SightStep)->Arg(0)->Arg(21)->Arg(129)->Arg(257)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolidCheck)->ArgsProduct({{0, 129, 257}, {0, 1}})->Unit(benchmark::kMicrosecond);
