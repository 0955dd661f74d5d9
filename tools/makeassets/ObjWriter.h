#pragma once

#include "Mesh.h"

#include <string>

// The mesh as a Wavefront OBJ file limited to what the game reads: `#` comments, `v`, `vn` and
// triangles `f p//n p//n p//n`. Equal positions and equal normals are written once each.
std::string EncodeObj(const Mesh& mesh, const std::string& title);
