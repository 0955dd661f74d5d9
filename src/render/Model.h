#pragma once

#include <string>
#include <vector>

// One vertex as it lies in the shared vertex buffer: 8 floats, 32 bytes, no padding.
struct Vertex {
    float x, y, z;     // position in model space
    float u, v;        // texture coordinates
    float nx, ny, nz;  // normal
};
static_assert(sizeof(Vertex) == 32, "a vertex is 8 tightly packed floats");

// One mesh of the game: a flat list of triangles and its range in the shared vertex buffer.
class Model {
public:
    std::vector<float> vertexData;  // vertexCount vertices back to back (may hold spare floats after them)
    int firstVertex = 0;            // first vertex in the shared buffer, handed out when enrolled
    int vertexCount = 0;

    // Reads the file chosen by its extension ("txt" or "obj") and enrols the model in loadedModels;
    // every failure ends the process.
    Model& Load(const std::string& path);
    // Reads a float-list model file; a failure ends the process.
    void LoadTxt(const std::string& path);
    // Reads a Wavefront OBJ model file (positions, normals, position//normal faces); a failure ends the process.
    void LoadObj(const std::string& path);
};
