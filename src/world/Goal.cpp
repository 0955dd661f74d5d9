#include "world/Goal.h"

#include "core/Fatal.h"
#include "world/Player.h"
#include "world/Map.h"

void Goal::Update()
{
    if (map != nullptr && map->player != nullptr && Intersects(*map->player)) {
        EndProcess(0, "Congratulations! You successfully completed the maze!\n");
    }
    GameObject::Update();
}
