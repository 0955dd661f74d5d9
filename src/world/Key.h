#pragma once

#include "world/GameObject.h"

#include <cstdint>

class Door;
class GameClock;
class Player;

// A lettered key: lies spinning and bobbing until the player carries it into a door of its letter.
class Key : public GameObject {
public:
    using GameObject::GameObject;

    char letter = 'a';           // 'a' to 'e'; opens the doors of the same letter ignoring case
    Player* holder = nullptr;    // the player carrying the key, not owned; null while it lies
    uint32_t dropTime = 0;       // tick count of the key's last drop, for the pickup wait
    GameClock* clock = nullptr;  // the clock the bob follows, not owned; without one the bob stays at tick 0

    // Unlocks the first touching door of its letter if carried, then spins and bobs a lying key.
    void Update() override;
    PieceKind Kind() const override { return PieceKind::Key; }

private:
    // The first door of the map's list with this key's letter whose box touches the key, or null.
    Door* FindTouchedDoor() const;
    // Opens `door`, and the key is used up: dropped below the floor, carried by no one.
    void Unlock(Door& door);
};

// Lays `key` on the floor under where its node now is: detached, at the lying height, turned a quarter
// turn about x so that its own y axis points up. The level builder and the drop both place keys so.
void LayKeyOnFloor(Key& key);
