#pragma once

#include "assets/ModelReadResult.h"

#include <string>

// Reads a float-list model: a float count N, then N floats, 8 per vertex. `path` only names the file
// in messages. Refuses a count that is negative or not a number, and floats that are missing or are not
// numbers; never allocates more than the text can hold.
ModelReadResult ReadTxtModel(const std::string& text, const std::string& path);
