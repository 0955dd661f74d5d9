#pragma once

// The command line shared by the map tools (mapcheck, autoplay): the tool's own options, then map files.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a map tool's command line asks for: the maps to work on, or a status to end with at once.
struct MapToolArguments {
    std::vector<std::string> maps;
    std::optional<int> endWith;
};

// Takes one of the tool's own options: `argument`, with `next` the argument after it (null at the end).
// Returns how many arguments it used (1 or 2), or 0 when `argument` is none of its options.
using MapToolOption = std::function<int(const std::string& argument, const char* next)>;

// Reads the command line: the tool's options, --help or -h (prints `usage`, ends with 0), any other
// argument starting with '-' or no map at all (prints `usage`, ends with 1); everything else is a map.
MapToolArguments ReadMapToolArguments(int argc, char** argv, const char* usage, const MapToolOption& option);

// The tool's status after one more map: 1 (a map not loaded) wins over 2 (a map not solved or not won),
// which wins over 0.
int WorseStatus(int status, int mapStatus);
