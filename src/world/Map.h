#pragma once

#include "assets/MapText.h"
#include "core/Failure.h"
#include "core/FrameEvent.h"
#include "world/LevelObjects.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

class GameObject;
class Door;
class Key;
class Spawn;
class Goal;
class Player;

// The level: every object in the order of adding, with direct links to the doors, keys, spawn point,
// goal and player. Owns the objects the level builder made; the player is only entered.
class Map {
public:
    std::vector<GameObject*> objects;  // updated in this order by every frame
    std::vector<Door*> doors;
    std::vector<Key*> keys;
    Spawn* spawn = nullptr;    // the spawn point added last
    Goal* goal = nullptr;      // the goal added last
    Player* player = nullptr;  // set when the game enters the player
    MapGrid grid;              // the cells the level was built from
    bool won = false;          // set by the goal the player touches; the frame pass then ends the game
    FrameEvents events;        // what happened since the frame pass last handed them out

    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Enters an object owned elsewhere, filed by its dynamic type; a null object is ignored.
    void AddObject(GameObject* object);
    // Enters the objects of `made` in their order; the map then owns them.
    void AddOwnedObjects(LevelObjects made);

    // Notes what happened, for the frame pass to hand out.
    void Record(const FrameEvent& event) { events.push_back(event); }

    // Why no player can be placed in the level: it has no spawn point (told first), or no goal. Empty
    // when it has both.
    std::optional<Failure> MissingSpawnOrGoal() const;
    // The spawn point's world x and y at eye height 0.5. Trap: only for a level with a spawn point.
    glm::vec3 GetSpawnPosition() const;
    // The goal's world x and y at eye height 0.5. Trap: only for a level with a goal.
    glm::vec3 GetGoalPosition() const;

private:
    std::vector<LevelObjects> owned;
};
