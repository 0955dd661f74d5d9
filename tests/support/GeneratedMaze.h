#pragma once

// Map texts of mazes made by mapgen's generator, as map authors make theirs. Only for targets that link
// mapgenlib (the reason this is not in MapTexts.h, which every test can include).

#include "MazeGenerator.h"
#include "support/MapTexts.h"

#include <cstdint>
#include <string>

// The map text of the generator's maze `size` cells square (odd, at least 7) from `seed`, with the
// generator's other options at their defaults.
inline std::string GeneratedMazeText(int size, std::uint64_t seed = MazeOptions{}.seed)
{
    MazeOptions options;
    options.size = size;
    options.seed = seed;
    return MapTextOfRows(MazeGenerator(options).Generate());
}
