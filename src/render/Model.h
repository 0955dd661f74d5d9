#pragma once

#include <string>
#include <vector>

// One mesh of the game: a flat list of triangles and its range in the shared vertex buffer.
class Model {
public:
    std::vector<float> vertexData;  // vertexCount vertices back to back (may hold spare floats after them)
    int firstVertex = 0;            // first vertex in the shared buffer, handed out by the model registry
    int vertexCount = 0;

    // Reads the file chosen by its extension ("txt" or "obj"); every failure ends the process.
    Model& Load(const std::string& path);
    // Reads a float-list model file; a failure ends the process.
    void LoadTxt(const std::string& path);
    // Reads a Wavefront OBJ model file (positions, normals, position//normal faces); a failure ends the process.
    void LoadObj(const std::string& path);
};
