#pragma once

#include <string>
#include <vector>

// The grid of a map file as read and checked, before anything is built from it.
struct MapGrid {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // exactly `height` rows of exactly `width` characters
};

// What reading a map's text gave: the row echo to print, then either the grid or the error to print.
struct MapReadResult {
    bool ok = false;
    std::string echo;   // "Row N: ...\n" for every row line met, in order, up to the failing one
    std::string error;  // the failure's full message, line break included; empty when ok
    MapGrid grid;
};

// Reads a map's text: the width and height header, then rows, skipping empty lines and "#" comments;
// a carriage return before a line feed is not part of the line.
MapReadResult ReadMapText(const std::string& text);

// Reads the map file at `path` (relative to the working directory) with ReadMapText; a file that cannot
// be opened or read (a directory) gives the open-failure message.
MapReadResult ReadMapFile(const std::string& path);
