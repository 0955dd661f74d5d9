#pragma once

#include "world/GameObject.h"

// The sphere that marks where the player starts; it only draws.
class Spawn : public GameObject {
public:
    using GameObject::GameObject;

    PieceKind Kind() const override { return PieceKind::Spawn; }
};
