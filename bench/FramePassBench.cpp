// One frame pass and one player update on the default maze and on generated large mazes, with OpenGL
// stubbed out: what the game costs the processor per frame, apart from the driver.

#include "BenchMaze.h"

#include "app/Game.h"
#include "render/ModelRegistry.h"
#include "support/RecordingGL.h"
#include "support/ScriptedPlatform.h"
#include "world/Map.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The game set up on a map, with OpenGL stubbed and the set-up's printing silenced.
struct BenchGame {
    explicit BenchGame(const std::string& mapFile)
    {
        RecordingGL::Install();
        RecordingGL::SetRecording(false);
        std::fflush(stdout);
        const int saved = dup(1);
        std::FILE* sink = std::freopen("/dev/null", "w", stdout);
        game.SetUp(mapFile, 1536, 864);
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        (void)sink;
    }
    ScriptedPlatform platform;
    Game game{platform};
};

std::string MapFile(int size)
{
    if (size == 0) {
        return "map2.txt";
    }
    const std::string path = "/tmp/maze-bench-" + std::to_string(size) + ".txt";
    std::ofstream(path) << BenchMazeText(size);
    return path;
}

void FramePass(benchmark::State& state)
{
    chdir(MAZE_DATA_DIR);
    static std::unique_ptr<BenchGame> bench;
    bench = std::make_unique<BenchGame>(MapFile(static_cast<int>(state.range(0))));
    bench->platform.ticks = 10000;
    for (auto _ : state) {
        bench->game.FramePass();
    }
    state.counters["objects"] = static_cast<double>(bench->game.GetMap()->objects.size());
}

void PlayerUpdate(benchmark::State& state)
{
    chdir(MAZE_DATA_DIR);
    static std::unique_ptr<BenchGame> bench;
    bench = std::make_unique<BenchGame>(MapFile(static_cast<int>(state.range(0))));
    bench->platform.ticks = 10000;
    Player& player = bench->game.GetPlayer();
    for (auto _ : state) {
        player.Update();
    }
    state.counters["objects"] = static_cast<double>(bench->game.GetMap()->objects.size());
}

} // namespace

// 0 stands for the default maze, map2.txt; other arguments are generated square mazes of that size.
BENCHMARK(FramePass)->Arg(0)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayerUpdate)->Arg(0)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
