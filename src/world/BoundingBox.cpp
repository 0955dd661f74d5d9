#include "world/BoundingBox.h"

#include "scene/Transformable.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <limits>

namespace {

// Whether one axis overlaps: [low, high] against [otherLow, otherHigh], the four cases in their order.
bool AxisOverlaps(double low, double high, double otherLow, double otherHigh)
{
    return (low <= otherLow && otherLow <= high) || (low <= otherHigh && otherHigh <= high) ||
           (otherLow <= low && low <= otherHigh) || (otherLow <= high && high <= otherHigh);
}

// One coordinate of a node's world position, widened for the comparison.
double WorldCoordinate(const Transformable& node, int axis)
{
    return static_cast<double>(node.worldTransform[3][axis]);
}

} // namespace

BoundingBox::BoundingBox(const std::vector<glm::vec4>& points)
{
    const float infinity = std::numeric_limits<float>::infinity();
    glm::vec3 low(infinity);
    glm::vec3 high(-infinity);
    for (const glm::vec4& point : points) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], point[axis]);
            high[axis] = std::max(high[axis], point[axis]);
        }
    }
    root = std::make_shared<Transformable>();
    minCorner = std::make_shared<Transformable>(low);
    maxCorner = std::make_shared<Transformable>(high);
    minCorner->SetParent(root);
    maxCorner->SetParent(root);
}

bool BoxesOverlap(const BoundingBox& first, const BoundingBox& second)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!AxisOverlaps(WorldCoordinate(*first.minCorner, axis), WorldCoordinate(*first.maxCorner, axis),
                          WorldCoordinate(*second.minCorner, axis), WorldCoordinate(*second.maxCorner, axis))) {
            return false;
        }
    }
    return true;
}
