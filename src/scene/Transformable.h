#pragma once

#include "core/Arena.h"
#include "scene/ChildList.h"

#include <glm/glm.hpp>

#include <memory>

// A scene-graph node: a transform relative to its parent and an eagerly kept world transform. A parent
// owns its children; a child only observes its parent. Every edit recomputes the whole subtree at once,
// so `worldTransform` is always current. Always create nodes with std::make_shared or MakeTransformable:
// the hierarchy operations need the node's shared self-reference.
class Transformable : public std::enable_shared_from_this<Transformable> {
public:
    glm::mat4 localTransform{1.0f};
    glm::mat4 worldTransform{1.0f};
    std::weak_ptr<Transformable> parent;
    ChildList children;

    // A detached node with identity transforms.
    Transformable();
    // A detached node moved to `position`.
    explicit Transformable(const glm::vec3& position);
    virtual ~Transformable() = default;

    // A copy would share children that do not name it as their parent.
    Transformable(const Transformable&) = delete;
    Transformable& operator=(const Transformable&) = delete;

    // Moves the node along its own (rotated, scaled) axes.
    void Translate(const glm::vec3& offset);
    // Turns the node by `angle` radians about `axis` in its own frame; only the axis direction matters.
    void Rotate(float angle, const glm::vec3& axis);
    // Scales the node along its own axes, about its own origin.
    void Scale(const glm::vec3& factors);
    // Scales the node by one factor on all three axes.
    void Scale(float factor);
    // Makes the local transform a pure translation to `position`, dropping rotation and scale.
    void SetPosition(const glm::vec3& position);

    // Recomputes the world transform of this node and of every node below it.
    void UpdateWorldTransform();

    // Hangs this node under `newParent`, keeping its local transform (the world placement follows the parent).
    void SetParent(std::shared_ptr<Transformable> newParent);
    // Detaches this node from its parent; its world transform becomes its local one.
    void ClearParent();
    // Drops `child` from this node's children and detaches it if this node is its parent.
    void RemoveChild(std::shared_ptr<Transformable> child);
    // Whether `child` is among this node's children.
    bool HasChild(std::shared_ptr<Transformable> child) const;
    // Whether `node` is this node's live parent.
    bool IsChildOf(std::shared_ptr<Transformable> node) const;
    // Detaches every child and the parent, and returns both transforms to identity.
    void Reset();

    // The local position (elements 12, 13, 14 of the local transform).
    glm::vec3 LocalPosition() const;
    // The world position (elements 12, 13, 14 of the world transform).
    glm::vec3 WorldPosition() const;

private:
    // Whether `node` is this node or lies below it, so parenting this node to it would close a loop.
    bool IsSelfOrDescendant(const std::shared_ptr<Transformable>& node) const;
};

// A detached node at identity, or moved to `position`, in the memory of `arena` (the heap for an
// allocator without an arena).
std::shared_ptr<Transformable> MakeTransformable(const ArenaAllocator<Transformable>& arena);
std::shared_ptr<Transformable> MakeTransformable(const ArenaAllocator<Transformable>& arena, const glm::vec3& position);
