/*
 * Flags the map as won while the goal's and player's boxes overlap.
 */
#include "world/Goal.h"

#include "world/Player.h"
#include "world/Map.h"
#include "scene/Transformable.h"

void Goal::Update()
{
    // Ends inclusive, so boxes that merely touch count.
    if (map != nullptr && map->player != nullptr && Intersects(*map->player)) {
        map->won = true;
        map->Record({FrameEvent::Kind::Won, transform->WorldPosition()});
    }
}
