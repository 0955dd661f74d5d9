#pragma once

#include "world/PlayerCommand.h"

#include <functional>

class Camera;
class Transformable;

// The player's own movement state, which one step reads and writes besides the eye's place.
struct PlayerMotion {
    float verticalSpeed = 0.0f;
    float forwardSpeed = 0.0f;
    float strafeSpeed = 0.0f;
    bool onGround = true;
    bool blocked = false;
    bool crouching = false;
};

// What a step needs of the world: the camera whose eye it moves, the body whose height it measures (the
// player's node, under the eye), a way to box the body anew where it now stands, and whether that box
// overlaps anything solid.
struct MoveWorld {
    Camera& camera;
    const Transformable& body;
    std::function<void()> rebox;
    std::function<bool()> overlapsSolid;
};

// What one step did, for the events of the frame.
struct MoveReport {
    bool landed = false;       // came down onto the ground in this step
    float landingSpeed = 0.0f; // how fast it was falling then (positive)
    bool takenBack = false;    // the move hit something solid and was undone
    float walked = 0.0f;       // how far the eye went along the ground, on the ground
};

// One step of the player: the ground and gravity, the command's turn and acceleration, the move, the
// move taken back whole when it ends in something solid, and whether the player now stands on the ground.
// Every amount is per step.
MoveReport StepPlayer(PlayerMotion& motion, const PlayerCommand& command, const MoveWorld& world);

// The eye's height, standing or crouched.
float EyeHeight(bool crouching);
// How far a crouch lowers the eye.
float CrouchDepth();
// The upward speed a jump starts with.
float JumpSpeed();
