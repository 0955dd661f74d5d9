#pragma once

#include <cstddef>

// One vertex as the model files give it and as it lies in the shared vertex buffer: 8 floats, 32 bytes,
// no padding. The buffer's attribute layout is taken from this struct.
struct Vertex {
    float x, y, z;     // position in model space
    float u, v;        // texture coordinates
    float nx, ny, nz;  // normal
};
static_assert(sizeof(Vertex) == 8 * sizeof(float), "a vertex is 8 tightly packed floats");

// The floats of one vertex in a flat vertex list.
constexpr size_t floatsPerVertex = sizeof(Vertex) / sizeof(float);
