#pragma once

#include <glm/vec3.hpp>

#include <memory>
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
    bool won = false;          // set by the goal the player touches; the frame pass then ends the game

    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Enters an object owned elsewhere, filed by its dynamic type; a null object is ignored.
    void AddObject(GameObject* object);
    // Enters an object the map then owns.
    void AddOwnedObject(std::unique_ptr<GameObject> object);

    // The spawn point's world x and y at eye height 0.5; without a spawn point the process ends.
    glm::vec3 GetSpawnPosition() const;
    // The goal's world x and y at eye height 0.5; without a goal the process ends.
    glm::vec3 GetGoalPosition() const;

private:
    std::vector<std::unique_ptr<GameObject>> owned;
};
