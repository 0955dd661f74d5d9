#pragma once

#include "world/GameObject.h"

// A wall block (solid) or a floor or ceiling tile (not solid); it only draws.
class Wall final : public GameObject {
public:
    using GameObject::GameObject;

    bool solid = false;

    // The wall's own flag.
    bool IsSolid() const override;
    // A solid block is a wall, anything else a floor or ceiling tile.
    PieceKind Kind() const override { return solid ? PieceKind::Wall : PieceKind::Tile; }
};
