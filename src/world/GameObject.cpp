#include "world/GameObject.h"

#include "assets/Vertex.h"
#include "core/Fatal.h"
#include "render/Model.h"
#include "render/Renderer.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"

#include <glm/mat4x4.hpp>

#include <algorithm>

namespace {

// The position of every vertex the model really holds: a count larger than its data is not trusted.
std::vector<glm::vec4> ModelPoints(const Model& model)
{
    const size_t available = model.vertexData.size() / floatsPerVertex;
    const size_t count = std::min(available, static_cast<size_t>(std::max(model.vertexCount, 0)));
    std::vector<glm::vec4> points;
    points.reserve(count);
    for (size_t vertex = 0; vertex < count; ++vertex) {
        const float* position = &model.vertexData[vertex * floatsPerVertex];
        points.emplace_back(position[0], position[1], position[2], 1.0f);
    }
    return points;
}

} // namespace

GameObject::GameObject()
    : color(0.0f, 1.0f, 0.0f), transform(std::make_shared<Transformable>()), model(nullptr), textureIndex(-1),
      map(nullptr)
{
}

GameObject::GameObject(Model* model, Map* map) : GameObject()
{
    this->model = model;
    this->map = map;
    textureIndex = -1;
    color = glm::vec3(1.0f, 0.0f, 1.0f);
    if (model != nullptr) {
        UpdateBoundingBox(ModelPoints(*model));
    }
}

GameObject::~GameObject()
{
    boundingBox.reset();
    transform.reset();
}

void GameObject::Update()
{
    if (model == nullptr) {
        Fatal("GameObject must be given a valid model before calling Update()\n");
    }
}

bool GameObject::IsDrawn() const
{
    return true;
}

DrawRequest GameObject::GetDrawRequest() const
{
    return DrawRequest{transform->worldTransform, color, textureIndex, model};
}

bool GameObject::IsSolid() const
{
    return false;
}

void GameObject::UpdateBoundingBox(const std::vector<glm::vec4>& points)
{
    const glm::mat4 world = transform->worldTransform;
    std::vector<glm::vec4> placed;
    placed.reserve(points.size());
    for (const glm::vec4& point : points) {
        placed.push_back(world * point);
    }
    // A replaced box still hanging under the node would stay owned and recomputed by it for good.
    if (boundingBox != nullptr && boundingBox->root->IsChildOf(transform)) {
        boundingBox->root->ClearParent();
    }
    boundingBox = std::make_shared<BoundingBox>(placed);
    boundingBox->root->SetParent(transform);
}

bool GameObject::Intersects(const GameObject& other) const
{
    if (boundingBox == nullptr || other.boundingBox == nullptr) {
        return false;
    }
    return BoxesOverlap(*boundingBox, *other.boundingBox);
}

void UpdateAndDraw(GameObject& object, Renderer& renderer)
{
    object.Update();
    if (object.IsDrawn()) {
        renderer.Draw(object.GetDrawRequest());
    }
}
