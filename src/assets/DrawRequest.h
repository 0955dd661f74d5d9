#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class Model;

// What drawing one object takes: where it stands, how it is coloured or textured, and its model's range
// in the shared vertex buffer.
struct DrawRequest {
    glm::mat4 world{1.0f};     // sent as "model"
    glm::vec3 color{0.0f};     // sent as "inColor" only when textureIndex is -1
    int textureIndex = -1;     // sent as "texID": -1 flat colour, 0 wall texture, 1 floor texture
    const Model* model = nullptr;  // drawn over firstVertex .. firstVertex + vertexCount
};
