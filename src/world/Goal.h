#pragma once

#include "world/GameObject.h"

// The crystal the player must reach: touching it wins the game.
class Goal : public GameObject {
public:
    using GameObject::GameObject;

    // Ends the game with the congratulation when the map's player touches the goal.
    void Update() override;
};
