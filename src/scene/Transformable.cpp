#include "core/Console.h"
#include "scene/Transformable.h"

#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <vector>

Transformable::Transformable()
{
    Reset();
}

Transformable::Transformable(const glm::vec3& position) : Transformable()
{
    Translate(position);
}

// glm's translate, rotate and scale multiply on the right and normalise the axis as the game needs,
// so each edit acts in the node's own current frame.
void Transformable::Translate(const glm::vec3& offset)
{
    localTransform = glm::translate(localTransform, offset);
    UpdateWorldTransform();
}

void Transformable::Rotate(float angle, const glm::vec3& axis)
{
    localTransform = glm::rotate(localTransform, angle, axis);
    UpdateWorldTransform();
}

void Transformable::Scale(const glm::vec3& factors)
{
    localTransform = glm::scale(localTransform, factors);
    UpdateWorldTransform();
}

void Transformable::Scale(float factor)
{
    Scale(glm::vec3(factor));
}

void Transformable::SetPosition(const glm::vec3& position)
{
    localTransform = glm::mat4(1.0f);
    UpdateWorldTransform();
    Translate(position);
}

namespace {

// A broken precondition deep in the scene graph, not a failure of a file or of the set-up: like running out
// of memory, it ends the process where it is found, with its line and status 1. Only a child list filled by
// hand holds an empty reference.
[[noreturn]] void EndOnNullChild()
{
    ConsoleWrite("A transform had a null child. Exiting...\n");
    std::exit(1);
}

} // namespace

// Eager by design: no dirty flags, so the whole subtree is current when this returns. Allocates nothing.
void Transformable::UpdateWorldTransform()
{
    if (std::shared_ptr<Transformable> liveParent = parent.lock()) {
        worldTransform = liveParent->worldTransform * localTransform;
    } else {
        worldTransform = localTransform;
    }
    for (const std::shared_ptr<Transformable>& child : children) {
        if (!child) {
            EndOnNullChild();
        }
        child->UpdateWorldTransform();
    }
}

// An empty parent or one that would close a loop is refused with a warning and changes nothing; a node
// that already has another parent leaves it first, so no parent keeps a stale child.
void Transformable::SetParent(std::shared_ptr<Transformable> newParent)
{
    if (!newParent) {
        ConsoleWrite(Format("Warning: SetParent was called with a null parent. Should call ClearParent() instead\n"));
        return;
    }
    if (IsSelfOrDescendant(newParent)) {
        ConsoleWrite(Format("Warning: SetParent would hang a transform below itself. The parent was not changed\n"));
        return;
    }
    // Held to the end: leaving the old parent may drop every other owner of this node.
    std::shared_ptr<Transformable> self = shared_from_this();
    std::shared_ptr<Transformable> oldParent = parent.lock();
    if (oldParent && oldParent != newParent) {
        ClearParent();
    }
    parent = newParent;
    if (!newParent->HasChild(self)) {
        newParent->children.insert(self);
    }
    UpdateWorldTransform();
}

void Transformable::ClearParent()
{
    std::shared_ptr<Transformable> oldParent = parent.lock();
    parent.reset();
    // Held to the end: the old parent may have been this node's last owner.
    std::shared_ptr<Transformable> self = oldParent ? shared_from_this() : nullptr;
    if (oldParent && oldParent->HasChild(self)) {
        oldParent->RemoveChild(self);
    }
    UpdateWorldTransform();
}

// An empty `child` also clears out any empty entry, so Reset leaves no null child behind.
void Transformable::RemoveChild(std::shared_ptr<Transformable> child)
{
    children.erase(child);
    if (!child) {
        return;
    }
    if (child->IsChildOf(shared_from_this())) {
        child->ClearParent();
    }
}

bool Transformable::HasChild(std::shared_ptr<Transformable> child) const
{
    return child && children.contains(child);
}

bool Transformable::IsChildOf(std::shared_ptr<Transformable> node) const
{
    return node && parent.lock() == node;
}

// Removals shrink `children` while it is walked, so the walk runs over a copy.
void Transformable::Reset()
{
    const std::vector<std::shared_ptr<Transformable>> formerChildren(children.begin(), children.end());
    for (const std::shared_ptr<Transformable>& child : formerChildren) {
        RemoveChild(child);
    }
    ClearParent();
    localTransform = glm::mat4(1.0f);
    worldTransform = localTransform;
}

glm::vec3 Transformable::LocalPosition() const
{
    return glm::vec3(localTransform[3]);
}

glm::vec3 Transformable::WorldPosition() const
{
    return glm::vec3(worldTransform[3]);
}

bool Transformable::IsSelfOrDescendant(const std::shared_ptr<Transformable>& node) const
{
    for (std::shared_ptr<Transformable> walker = node; walker; walker = walker->parent.lock()) {
        if (walker.get() == this) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Transformable> MakeTransformable(const ArenaAllocator<Transformable>& arena)
{
    return std::allocate_shared<Transformable>(arena);
}

std::shared_ptr<Transformable> MakeTransformable(const ArenaAllocator<Transformable>& arena, const glm::vec3& position)
{
    return std::allocate_shared<Transformable>(arena, position);
}
