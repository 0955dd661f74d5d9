#include "world/BoundingBox.h"

#include "assets/GameRules.h"
#include "scene/Transformable.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <limits>

namespace {

// Makes the box's three nodes: the two corners at `low` and `high` under an identity root.
void HangCorners(BoundingBox& box, const glm::vec3& low, const glm::vec3& high)
{
    box.root = std::make_shared<Transformable>();
    box.minCorner = std::make_shared<Transformable>(low);
    box.maxCorner = std::make_shared<Transformable>(high);
    box.minCorner->SetParent(box.root);
    box.maxCorner->SetParent(box.root);
}

} // namespace

void WidenExtent(glm::vec3& low, glm::vec3& high, const glm::vec4& point)
{
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], point[axis]);
        high[axis] = std::max(high[axis], point[axis]);
    }
}

BoundingBox::BoundingBox(const std::vector<glm::vec4>& points)
{
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const glm::vec4& point : points) {
        WidenExtent(low, high, point);
    }
    HangCorners(*this, low, high);
}

BoundingBox::BoundingBox(const glm::vec3& low, const glm::vec3& high)
{
    HangCorners(*this, low, high);
}

// Mirrors the nodes: the root's world is the owner's times its identity local transform, a corner's local
// transform is a translation of identity, and its world is the root's times that, of which only the last
// column is read; it is summed here term by term in the order the matrix product sums it.
void BoxCornersInWorld(const glm::mat4& ownerWorld, const glm::vec3& low, const glm::vec3& high, glm::vec3& lowInWorld,
                       glm::vec3& highInWorld)
{
    const glm::mat4 rootWorld = ownerWorld * glm::mat4(1.0f);
    auto corner = [&rootWorld](const glm::vec3& local) {
        const glm::vec4 place = glm::translate(glm::mat4(1.0f), local)[3];
        return glm::vec3(rootWorld[0] * place[0] + rootWorld[1] * place[1] + rootWorld[2] * place[2] +
                         rootWorld[3] * place[3]);
    };
    lowInWorld = corner(low);
    highInWorld = corner(high);
}
