#pragma once

// The large mazes the benchmarks play and load: made by mapgen's generator, as map authors make theirs.

#include "support/GeneratedMaze.h"

#include <string>

// The map text of a generated maze `size` cells square (an even size is taken one larger: mazes are odd).
inline std::string BenchMazeText(int size)
{
    return GeneratedMazeText(size | 1);
}
