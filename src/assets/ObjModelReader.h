#pragma once

#include "assets/ModelReadResult.h"

#include <string>

// Reads the game's subset of Wavefront OBJ word by word: "v" positions, "vn" normals, "vt" (discarded)
// and "f" triangles of position//normal corners; every other word is skipped on its own. `path` only
// names the file in messages. A face that is not position//normal three times, or that names a position
// or normal the file does not have, is refused.
ModelReadResult ReadObjModel(const std::string& text, const std::string& path);
