#pragma once

// The player's solid check the way it was made before the grid of solid objects: a scan of the map's whole
// object list. Tests hold the grid's answers to it; the benchmarks time the grid against it.

#include "world/GameObject.h"
#include "world/Map.h"

// Whether any solid object of the map's list overlaps `mover` (GameObject::Intersects).
inline bool ScanSaysOverlap(const Map& map, const GameObject& mover)
{
    for (const GameObject* object : map.objects) {
        if (object->IsSolid() && mover.Intersects(*object)) {
            return true;
        }
    }
    return false;
}
