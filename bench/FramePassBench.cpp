// One frame pass and one player update on the default maze and on generated large mazes, with OpenGL
// stubbed out: what the game costs the processor per frame, apart from the driver.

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

// A walled square maze of `size` cells: corridors on odd rows and columns, keys and doors sprinkled in,
// the spawn in one corner and the goal in the other.
std::string GeneratedMaze(int size)
{
    std::string text = std::to_string(size) + " " + std::to_string(size) + "\n";
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            char cell = '0';
            if (row == 0 || column == 0 || row == size - 1 || column == size - 1) {
                cell = 'W';
            } else if (row % 2 == 0 && column % 2 == 0) {
                cell = 'W';
            } else if ((row * 7 + column * 13) % 97 == 0) {
                cell = static_cast<char>('a' + (row + column) % 5);
            } else if ((row * 11 + column * 5) % 89 == 0) {
                cell = static_cast<char>('A' + (row + column) % 5);
            }
            if (row == 1 && column == 1) cell = 'S';
            if (row == size - 2 && column == size - 2) cell = 'G';
            text += cell;
        }
        text += '\n';
    }
    return text;
}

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
    std::ofstream(path) << GeneratedMaze(size);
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
