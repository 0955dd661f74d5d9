// mapgen: writes a generated maze map for the maze game to standard output. The same options always give
// the same map, so a shipped map can be made again; the second comment line of data/map2.txt and
// data/map3.txt gives the command that made it.

#include "MazeGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const usage =
    "Usage: mapgen [--size N] [--doors N] [--carry-every N] [--seed N] [--name TEXT]\n"
    "Writes a maze map to standard output. --size is the odd width and height (at least 7, default 65),\n"
    "--doors the number of doors on the way to the goal (default 10), --carry-every how often a key lies on\n"
    "the way to the previous one (default 3, 0 never), --seed picks the maze (default 1), --name the first\n"
    "comment line.\n";

// Reads a whole decimal number argument; false when it is not one.
bool ReadNumber(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

} // namespace

// Parses the options and prints the map with a comment block that says what it is and how to play.
int main(int argc, char** argv)
{
    MazeOptions options;
    std::string name = "A generated maze";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        long value = 0;
        if (option == "--name" && i + 1 < argc) {
            name = argv[++i];
            continue;
        }
        if (i + 1 >= argc || !ReadNumber(argv[i + 1], value)) {
            std::fputs(usage, stderr);
            return 1;
        }
        ++i;
        if (option == "--size" && value >= 7 && value <= 1001 && value % 2 == 1) {
            options.size = static_cast<int>(value);
        } else if (option == "--doors" && value >= 0 && value <= 100) {
            options.doors = static_cast<int>(value);
        } else if (option == "--carry-every" && value >= 0) {
            options.carryEvery = static_cast<int>(value);
        } else if (option == "--seed" && value >= 0) {
            options.seed = static_cast<std::uint64_t>(value);
        } else {
            std::fputs(usage, stderr);
            return 1;
        }
    }
    std::printf("%d %d\n", options.size, options.size);
    std::printf("# %s\n# Made by: mapgen --size %d --doors %d --carry-every %d --seed %llu\n", name.c_str(),
                options.size, options.doors, options.carryEvery, static_cast<unsigned long long>(options.seed));
    std::printf("# Find the keys (a-e) and carry each to a door of its letter (A-E) to open it. You carry one key\n"
                "# at a time: walking into another does nothing, and g drops the one you hold. Reach the golden\n"
                "# crystal (G) to win. W is wall, 0 floor, S where you start.\n");
    for (const std::string& row : MazeGenerator(options).Generate()) {
        std::printf("%s\n", row.c_str());
    }
    return 0;
}
