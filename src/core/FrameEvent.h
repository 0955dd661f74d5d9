#pragma once

#include <glm/vec3.hpp>

#include <vector>

// Something that happened in the world during a frame, for whatever follows the game from outside: the
// sound, the page, the tests. Nothing in the game decides from these. The world writes them and the sound
// reads them, neither knowing the other: each carries what its readers need, so none re-derives it.
struct FrameEvent {
    enum class Kind {
        KeyTaken,     // the player took a key (where: the key, letter: its letter)
        KeyDropped,   // the player laid the carried key down (where: where it lies now)
        DoorOpening,  // a key touched its door, which starts to shrink away (where: the door)
        DoorGone,     // a shrinking door has vanished (where: where it stood)
        Step,         // the player walked on the ground (amount: how far, in world units; crouched: so)
        Jump,         // the player left the ground upwards
        Landed,       // the player came down (amount: the falling speed per update)
        Blocked,      // a move ran into something solid and was taken back
        Won,          // the player touched the goal (where: the goal)
    };

    Kind kind = Kind::Step;
    glm::vec3 where{0.0f};  // in world coordinates; the player's eye where nothing else is named
    char letter = 0;        // the key's or the door's letter
    float amount = 0.0f;
    bool crouched = false;  // the player crouched when it happened

    bool operator==(const FrameEvent&) const = default;
};

// What happened since the last frame pass, in order.
using FrameEvents = std::vector<FrameEvent>;
