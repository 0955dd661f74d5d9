#include "world/Key.h"

#include "assets/GameRules.h"
#include "core/GameClock.h"
#include "world/Player.h"
#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/Map.h"

#include <glm/vec3.hpp>

#include <cmath>

namespace {

constexpr float spinPerUpdate = 0.005f;
constexpr float lyingHeight = 0.15f;
constexpr float quarterTurn = 1.5707964f;

// The bob's step for this update: a small cosine of the clock, single precision where the game's is.
float BobOffset(GameClock* clock)
{
    const uint32_t now = clock != nullptr ? clock->GetTicks() : 0;
    const float ticks = static_cast<float>(static_cast<int32_t>(now));
    return static_cast<float>(std::cos(static_cast<double>(ticks / 700.0f))) / 1000.0f;
}

} // namespace

void Key::Update()
{
    // Only a carried key opens doors; unlocking lets go of it, and it spins from this update on.
    if (holder != nullptr) {
        if (Door* door = FindTouchedDoor()) {
            Unlock(*door);
        }
    }
    if (holder == nullptr) {
        transform->Rotate(spinPerUpdate, glm::vec3(0.0f, 1.0f, 0.0f));
        transform->Translate(glm::vec3(0.0f, BobOffset(clock), 0.0f));
    }
}

Door* Key::FindTouchedDoor() const
{
    if (map == nullptr) {
        return nullptr;
    }
    for (Door* door : map->doors) {
        if (GameRules::KeyOpensDoor(letter, door->letter) && Intersects(*door)) {
            return door;
        }
    }
    return nullptr;
}

void Key::Unlock(Door& door)
{
    if (!door.opening && map != nullptr) {
        map->Record({FrameEvent::Kind::DoorOpening, door.transform->WorldPosition(), door.letter});
    }
    door.opening = true;
    transform->ClearParent();
    transform->SetPosition(glm::vec3(0.0f, 0.0f, -3.0f));
    holder->carriedKey = nullptr;
    holder = nullptr;
}

void LayKeyOnFloor(Key& key)
{
    Transformable& node = *key.transform;
    const glm::vec3 world = node.WorldPosition();
    node.ClearParent();
    node.SetPosition(glm::vec3(world.x, world.y, lyingHeight));
    node.Rotate(quarterTurn, glm::vec3(1.0f, 0.0f, 0.0f));
}
