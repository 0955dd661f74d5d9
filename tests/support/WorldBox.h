#pragma once

#include "assets/Model.h"
#include "scene/Transformable.h"
#include "world/GameObject.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <utility>
#include <vector>

// An object's box in the world: its model's vertices carried through its world transform. The tests'
// own reckoning, apart from the culling's, to check where the culling places an object.
inline std::pair<glm::vec3, glm::vec3> WorldBox(const GameObject& object)
{
    glm::vec3 low(INFINITY), high(-INFINITY);
    const std::vector<float>& data = object.model->vertexData;
    for (int vertex = 0; vertex < object.model->vertexCount; ++vertex) {
        const glm::vec3 local(data[vertex * 8], data[vertex * 8 + 1], data[vertex * 8 + 2]);
        const glm::vec3 world(object.transform->worldTransform * glm::vec4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return {low, high};
}
