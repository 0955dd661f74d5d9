#include "world/GameObject.h"

#include "assets/GameRules.h"
#include "assets/Model.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The model's two extreme corners, or no corners for a model without vertices. Built while the node is at
// identity, the box of these two corners is the box of all the vertices, without carrying every vertex
// through the transform: levels hold many thousands of objects.
std::span<const glm::vec4> ModelCorners(const Model& model, std::array<glm::vec4, 2>& corners)
{
    glm::vec3 low;
    glm::vec3 high;
    if (!model.Extent(low, high)) {
        return {};
    }
    corners = {glm::vec4(low, 1.0f), glm::vec4(high, 1.0f)};
    return corners;
}

} // namespace

GameObject::GameObject()
    : color(0.0f, 1.0f, 0.0f), transform(std::make_shared<Transformable>()), model(nullptr), textureIndex(-1),
      map(nullptr)
{
}

// Everything the default constructor does, with the node in `arena`, then the model's own settings.
GameObject::GameObject(Model* model, Map* map, const ArenaRef& arena)
    : color(1.0f, 0.0f, 1.0f), transform(MakeTransformable(ArenaAllocator<Transformable>(arena))), model(model),
      textureIndex(-1), map(map)
{
    if (model != nullptr) {
        std::array<glm::vec4, 2> corners;
        PlaceBoundingBox(ModelCorners(*model, corners), true);
    }
}

GameObject::~GameObject()
{
    boundingBox.reset();
    transform.reset();
}

void GameObject::Update()
{
}

bool GameObject::IsDrawn() const
{
    return true;
}

std::optional<Failure> GameObject::CheckDrawable() const
{
    if (model == nullptr && IsDrawn()) {
        return Failure{"GameObject must be given a valid model before calling Update()\n"};
    }
    return std::nullopt;
}

DrawRequest GameObject::GetDrawRequest() const
{
    return DrawRequest{transform->worldTransform, color, textureIndex, model};
}

bool GameObject::IsSolid() const
{
    return false;
}

PieceKind GameObject::Kind() const
{
    return PieceKind::Other;
}

void GameObject::UpdateBoundingBox(const std::vector<glm::vec4>& points)
{
    PlaceBoundingBox(points, false);
}

// The box of the points carried through the world transform, without keeping the carried points: a level
// builds one box per object.
void GameObject::PlaceBoundingBox(std::span<const glm::vec4> points, bool waitForNodes)
{
    const glm::mat4 world = transform->worldTransform;
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const glm::vec4& point : points) {
        WidenExtent(low, high, world * point);
    }
    // A replaced box still hanging under the node would stay owned and recomputed by it for good.
    if (boundingBox != nullptr && boundingBox->root->IsChildOf(transform)) {
        boundingBox->root->ClearParent();
    }
    boxWaiting = waitForNodes;
    if (waitForNodes) {
        boundingBox.reset();
        waitingMin = low;
        waitingMax = high;
        return;
    }
    boundingBox = std::make_shared<BoundingBox>(low, high);
    boundingBox->root->SetParent(transform);
}

const std::shared_ptr<BoundingBox>& GameObject::GetBoundingBox() const
{
    if (boxWaiting) {
        boxWaiting = false;
        boundingBox = std::make_shared<BoundingBox>(waitingMin, waitingMax);
        boundingBox->root->SetParent(transform);
    }
    return boundingBox;
}

bool GameObject::BoxCorners(glm::vec3& minCorner, glm::vec3& maxCorner) const
{
    if (boxWaiting) {
        BoxCornersInWorld(transform->worldTransform, waitingMin, waitingMax, minCorner, maxCorner);
        return true;
    }
    if (boundingBox == nullptr) {
        return false;
    }
    minCorner = boundingBox->minCorner->WorldPosition();
    maxCorner = boundingBox->maxCorner->WorldPosition();
    return true;
}

bool GameObject::Intersects(const GameObject& other) const
{
    glm::vec3 low, high, otherLow, otherHigh;
    if (!BoxCorners(low, high) || !other.BoxCorners(otherLow, otherHigh)) {
        return false;
    }
    return GameRules::CornersOverlap(low, high, otherLow, otherHigh);
}
