#include "world/Goal.h"

#include "world/Player.h"
#include "world/Map.h"

void Goal::Update()
{
    if (map != nullptr && map->player != nullptr && Intersects(*map->player)) {
        map->won = true;
    }
}
