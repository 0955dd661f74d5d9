/*
 * Enters the level's objects into one common list and, by kind, into direct links that spare a
 * search for the player, doors, keys, spawn and goal. Objects the builder made arrive as a batch
 * whose ownership moves in after they are entered. The two position getters rely on
 * MissingSpawnOrGoal having found nothing.
 */
#include "world/Map.h"

#include "world/Player.h"
#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/GameObject.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <typeinfo>

namespace {

constexpr float eyeHeight = 0.5f;

// A node's world x and y at eye height.
glm::vec3 AtEyeHeight(const Transformable& node)
{
    return glm::vec3(node.worldTransform[3][0], node.worldTransform[3][1], eyeHeight);
}

} // namespace

Map::Map() = default;

Map::~Map() = default;

void Map::AddObject(GameObject* object)
{
    if (object == nullptr) {
        return;
    }
    // The casts check nothing at run time, so each class must report its own kind. Other kinds get
    // no link and go only into the common list.
    switch (object->Kind()) {
    case PieceKind::Player: player = static_cast<Player*>(object); break;
    case PieceKind::Door: doors.push_back(static_cast<Door*>(object)); break;
    case PieceKind::Key: keys.push_back(static_cast<Key*>(object)); break;
    case PieceKind::Spawn: spawn = static_cast<Spawn*>(object); break;
    case PieceKind::Goal: goal = static_cast<Goal*>(object); break;
    default: break;
    }
    objects.push_back(object);
}

void Map::AddOwnedObjects(LevelObjects made)
{
    objects.reserve(objects.size() + made.Objects().size());
    for (GameObject* object : made.Objects()) {
        AddObject(object);
    }
    // Moving the batch hands over its arena and pointers without moving the objects, so the
    // pointers just entered stay valid.
    owned.push_back(std::move(made));
}

std::optional<Failure> Map::MissingSpawnOrGoal() const
{
    if (spawn == nullptr) {
        return Failure{"Can't get spawn position when we don't have a spawn...\n"};
    }
    if (goal == nullptr) {
        return Failure{"Can't get goal position when we don't have a goal...\n"};
    }
    return std::nullopt;
}

glm::vec3 Map::GetSpawnPosition() const
{
    return AtEyeHeight(*spawn->transform);
}

glm::vec3 Map::GetGoalPosition() const
{
    return AtEyeHeight(*goal->transform);
}
