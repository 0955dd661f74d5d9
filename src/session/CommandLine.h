#pragma once

#include <string>

// What the command line chose.
struct CommandLine {
    std::string mapFile = "map2.txt";
    bool sizeGiven = false;
    int width = 1536;
    int height = 864;
};

// The text printed (with "%s\n") on any option error.
extern const char* const usageText;

// Reads the options after the program name into `options`, applied in order, so a repeated option's last
// value wins. Returns false on a usage error. An option with no value after it is a usage error.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& options);
