#pragma once

#include <glm/vec3.hpp>

// Who hears: the player's eye and the way it looks (any length; only its horizontal part counts, as the
// world's up is z).
struct Listener {
    glm::vec3 eye{0.0f};
    glm::vec3 forward{1.0f, 0.0f, 0.0f};
};

// How a sound at one place reaches the listener: quieter with distance, from the left or the right as the
// listener faces, a little quieter from behind.
struct Placement {
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left, 1 right
};

Placement PlaceSound(const Listener& listener, const glm::vec3& where);
