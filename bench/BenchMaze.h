#pragma once

// The large mazes the benchmarks play and load: made by mapgen's generator, as map authors make theirs.

#include "MazeGenerator.h"

#include <string>

// The map text of a generated maze `size` cells square (an even size is taken one larger: mazes are odd).
inline std::string BenchMazeText(int size)
{
    MazeOptions options;
    options.size = size | 1;
    std::string text = std::to_string(options.size) + " " + std::to_string(options.size) + "\n";
    for (const std::string& row : MazeGenerator(options).Generate()) {
        text += row + "\n";
    }
    return text;
}
