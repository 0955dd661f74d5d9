#include "sound/SoundPlacement.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace {

// Full strength within this distance (world units, one a cell), then falling as one over the distance.
constexpr float nearDistance = 1.0f;
// The share of the gain a sound straight behind keeps.
constexpr float behindGain = 0.6f;
// Below this a direction has no meaning: the sound is where the listener is, or overhead.
constexpr float tiny = 1e-4f;

} // namespace

Placement PlaceSound(const Listener& listener, const glm::vec3& where)
{
    const glm::vec3 offset = where - listener.eye;
    const float distance = glm::length(offset);
    Placement placement;
    placement.gain = distance <= nearDistance ? 1.0f : nearDistance / distance;
    const glm::vec2 across(offset);
    const glm::vec2 facing(listener.forward);
    if (glm::length(across) < tiny || glm::length(facing) < tiny) {
        return placement;
    }
    const glm::vec2 toward = glm::normalize(across);
    const glm::vec2 forward = glm::normalize(facing);
    const glm::vec2 right(forward.y, -forward.x);  // z up, right-handed
    // A sound nearly overhead comes from neither side.
    const float sideways = glm::length(across) / distance;
    placement.pan = std::clamp(glm::dot(toward, right) * sideways, -1.0f, 1.0f);
    const float ahead = glm::dot(toward, forward);
    placement.gain *= behindGain + (1.0f - behindGain) * (ahead + 1.0f) * 0.5f;
    return placement;
}
