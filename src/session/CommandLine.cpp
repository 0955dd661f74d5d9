/*
 * Walks the arguments once, left to right, writing each accepted option straight into the caller's
 * struct, so a failure keeps what earlier options set.
 */
#include "session/CommandLine.h"

#include <cstdio>

const char* const usageText =
    "Usage:\n"
    "-w 'width'x'height'\n"
    "   Example: -w 800x600\n"
    "-m map\n"
    "   This map must be in the root of the directory the game's being run from.\n"
    "   Example: -m map1.txt\n";

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& options)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-') {
            continue;
        }
        const char option = argument[1];
        if (option != 'm' && option != 'w') {
            return false;
        }
        if (i + 1 >= argc) {
            return false;
        }
        // Taken here, so a value that starts with a dash is not read as an option.
        const char* value = argv[++i];
        if (option == 'm') {
            options.mapFile = value;
            continue;
        }
        int width = 0;
        int height = 0;
        // Both numbers must parse: 800x600 gives 2, a bare 800 gives 1 and fails.
        if (std::sscanf(value, "%ix%i", &width, &height) != 2) {
            return false;
        }
        options.width = width;
        options.height = height;
        options.sizeGiven = true;
    }
    return true;
}
