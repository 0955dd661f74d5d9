#pragma once

#include "world/GameObject.h"

// The crystal the player must reach: touching it wins the game.
class Goal : public GameObject {
public:
    using GameObject::GameObject;

    // Marks the map won when the map's player touches the goal; the frame pass then ends the game.
    void Update() override;
    PieceKind Kind() const override { return PieceKind::Goal; }
};
