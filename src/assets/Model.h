#pragma once

#include "core/Failure.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One mesh of the game: a flat list of triangles and its range in the shared vertex buffer.
class Model {
public:
    std::vector<float> vertexData;  // vertexCount vertices back to back (may hold spare floats after them)
    int firstVertex = 0;            // first vertex in the shared buffer, handed out by the model registry
    int vertexCount = 0;

    // The smallest and largest x, y and z over the vertices the model really holds (a count larger than its
    // data is not trusted); false, leaving both untouched, when it holds none.
    bool Extent(glm::vec3& low, glm::vec3& high) const;
    // Works the extent out now and keeps it for Extent, which a level asks once per piece. Reading a file
    // does this; replacing the data or the count drops what was kept, but vertices edited in place need
    // another call.
    void KeepExtent();

    // Reads the file chosen by its extension ("txt" or "obj"); answers why it could not, leaving the
    // model as it was.
    [[nodiscard]] std::optional<Failure> Load(const std::string& path);
    // Reads a float-list model file, printing its float count; answers why it could not.
    [[nodiscard]] std::optional<Failure> LoadTxt(const std::string& path);
    // Reads a Wavefront OBJ model file (positions, normals, position//normal faces); answers why it could not.
    [[nodiscard]] std::optional<Failure> LoadObj(const std::string& path);

private:
    // The extent worked out over all vertices; `keptData`, `keptSize` and `keptCount` say of which.
    bool WorkOutExtent(glm::vec3& low, glm::vec3& high) const;

    const float* keptData = nullptr;
    std::size_t keptSize = 0;
    int keptCount = -1;
    bool keptAny = false;
    glm::vec3 keptLow{0.0f};
    glm::vec3 keptHigh{0.0f};
};
