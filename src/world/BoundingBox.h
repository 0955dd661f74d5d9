#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

class Transformable;

// A collision box: two corner nodes under a root node that hangs under its owner's node, so the box
// moves, turns and scales with the owner. Always created with std::make_shared or std::allocate_shared.
struct BoundingBox {
    std::shared_ptr<Transformable> root;       // identity; parented under the owner's node
    std::shared_ptr<Transformable> minCorner;  // child of root, at the smallest x, y and z of the points
    std::shared_ptr<Transformable> maxCorner;  // child of root, at the largest x, y and z of the points

    // Builds the box around the x, y and z of `points` (w is ignored). With no points the corners sit at
    // +/- infinity and the box overlaps nothing.
    explicit BoundingBox(const std::vector<glm::vec4>& points);
    // Builds the box with its corners at `low` and `high`, as the points whose extent they are would.
    BoundingBox(const glm::vec3& low, const glm::vec3& high);
};

// The world positions corner nodes at `low` and `high` take in a box whose root hangs under a node with
// `ownerWorld`: the same products the nodes compute, so the results equal theirs bit for bit (including
// what infinite or NaN entries make of them).
void BoxCornersInWorld(const glm::mat4& ownerWorld, const glm::vec3& low, const glm::vec3& high, glm::vec3& lowInWorld,
                       glm::vec3& highInWorld);

// Widens the extent [low, high] to take in the x, y and z of `point`, as building a box does point by point.
void WidenExtent(glm::vec3& low, glm::vec3& high, const glm::vec4& point);

