#include "world/Door.h"

#include "scene/Transformable.h"
#include "world/Map.h"

#include <glm/vec3.hpp>

namespace {
constexpr float shrinkFactor = 0.9f;
constexpr float turnPerUpdate = 0.1f;
constexpr float goneBelow = 0.005f;
} // namespace

void Door::Update()
{
    if (opening) {
        openProgress *= shrinkFactor;
        transform->Scale(shrinkFactor);
        transform->Rotate(turnPerUpdate, glm::vec3(0.0f, 1.0f, 1.0f));
    }
    // Repeated by every later update too: the move happens in the door's shrunken, turned frame.
    if (openProgress < goneBelow) {
        if (opening && map != nullptr) {
            map->Record({FrameEvent::Kind::DoorGone, transform->WorldPosition(), letter});
        }
        opening = false;
        transform->Translate(glm::vec3(0.0f, 0.0f, -1000.0f));
    }
}

bool Door::IsSolid() const
{
    return true;
}
