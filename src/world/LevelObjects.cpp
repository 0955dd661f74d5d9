#include "world/LevelObjects.h"

#include "world/GameObject.h"

LevelObjects::LevelObjects() : arena(Arena::Create()) {}

LevelObjects::~LevelObjects()
{
    Clear();
}

LevelObjects::LevelObjects(LevelObjects&& other) noexcept
    : arena(other.arena), objects(std::exchange(other.objects, {}))
{
}

LevelObjects& LevelObjects::operator=(LevelObjects&& other) noexcept
{
    if (this != &other) {
        Clear();
        arena = other.arena;
        objects = std::exchange(other.objects, {});
    }
    return *this;
}

// The memory stays with the arena; each object releases its node and box, which free nothing either.
void LevelObjects::Clear() noexcept
{
    for (GameObject* object : objects) {
        object->~GameObject();
    }
    objects.clear();
}
