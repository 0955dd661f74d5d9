#pragma once

#include "MazeGenerator.h"

#include <string>
#include <vector>

// A generated maze's map text: the header, a comment block that says what it is (`name`), the mapgen
// command that makes it again, and how to play, then the rows. mapgen writes it, and so does the
// browser's map editor for a new maze.
std::string MazeMapText(const MazeOptions& options, const std::string& name, const std::vector<std::string>& rows);
