#pragma once

#include "scene/Transformable.h"

#include <glm/glm.hpp>

#include <memory>

// The viewpoint as three scene-graph nodes: `eye` is what the game moves and turns; `target` and `up`
// hang under it and follow every move and turn. The view is derived from their world positions.
class Camera {
public:
    // Declared in this order so that destruction releases `up`, then `target`, then `eye`.
    std::shared_ptr<Transformable> eye, target, up;

    // Eye at (0, 0, 0.5) looking at (3, 0, 1) with z up.
    Camera();
    // The view matrix from the nodes' world positions now.
    glm::mat4 View() const;
};

// The right-handed view matrix from eye position `e` towards centre `c`; only the direction of `u` matters.
glm::mat4 LookAt(const glm::vec3& e, const glm::vec3& c, const glm::vec3& u);

// The fixed perspective (field of view 1.57, near 0.01, far 1000) for this aspect ratio.
glm::mat4 Perspective(float aspect);
