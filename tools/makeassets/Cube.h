#pragma once

#include "Mesh.h"

// Appends an axis-aligned box from `low` to `high`: flat outward normals, texture 0..1 on every face,
// the picture upright (v = 0 at the top) on the four sides.
void AddBox(Mesh& mesh, const glm::vec3& low, const glm::vec3& high);

// The wall, floor and ceiling block: edge 1, centred on the origin, 36 vertices.
Mesh MakeCube();
