#pragma once

#include <string>
#include <vector>

// What a model reader made of a file's text: the mesh, or the one message that ends the program.
struct ModelReadResult {
    bool ok = false;
    std::string error;              // the full message, line break included; empty when ok
    std::vector<float> vertexData;  // vertexCount vertices of 8 floats (a txt model may keep spare floats)
    int vertexCount = 0;
    int floatCount = 0;             // txt only: the float count the file declares
};
