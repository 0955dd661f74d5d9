#include "world/PlayerMove.h"

#include "assets/GameRules.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float standingHeight = 0.5f;
constexpr float crouchingHeight = 0.25f;
constexpr float jumpSpeed = 0.04f;
constexpr float gravity = 0.0015f;
constexpr float groundAcceleration = GameRules::walkPerUpdate;
constexpr float airAcceleration = 0.001f;
constexpr float crouchFactor = 0.35f;
constexpr float turnSpeed = GameRules::turnPerUpdate;
// The product is taken in single precision: one unit in the last place above the float nearest 0.03625.
const float maxSpeed = groundAcceleration * 1.45f;

float Height(const MoveWorld& world)
{
    return world.body.worldTransform[3][2];
}

// Stops sliding on the ground, or applies gravity and the landing; answers whether the player is grounded.
bool ApplyGround(PlayerMotion& motion, float groundHeight, const MoveWorld& world, MoveReport& report)
{
    if (motion.onGround) {
        motion.forwardSpeed = 0.0f;
        motion.strafeSpeed = 0.0f;
        return true;
    }
    motion.verticalSpeed -= gravity;
    const float height = Height(world);
    if (groundHeight > height + motion.verticalSpeed) {
        report.landed = true;
        report.landingSpeed = -motion.verticalSpeed;
        motion.onGround = true;
        motion.verticalSpeed = groundHeight - height;
        return true;
    }
    return false;
}

// Turns and accelerates as the command asks; a full amount is exactly what a held key gives, and each
// speed is clamped on its own. Trap: an amount of zero must leave a speed untouched, not add 0 to it.
void Steer(PlayerMotion& motion, const PlayerCommand& command, float acceleration, Camera& camera)
{
    if (command.turn != 0.0f) {
        camera.eye->Rotate(turnSpeed * command.turn, camera.up->LocalPosition());
    }
    if (command.walk != 0.0f) {
        motion.forwardSpeed += acceleration * command.walk;
    }
    if (command.step != 0.0f) {
        motion.strafeSpeed += acceleration * command.step;
    }
    motion.forwardSpeed = std::clamp(motion.forwardSpeed, -maxSpeed, maxSpeed);
    motion.strafeSpeed = std::clamp(motion.strafeSpeed, -maxSpeed, maxSpeed);
}

// Translates the eye by the three speeds along its own forward, up and right axes; sign -1 takes the
// same move back.
void MoveEye(const PlayerMotion& motion, float sign, Camera& camera)
{
    const glm::vec3 forward = glm::normalize(camera.target->LocalPosition());
    const glm::vec3 up = camera.up->LocalPosition();
    const glm::vec3 right = glm::normalize(glm::cross(forward, up));
    const glm::vec3 move = right * (sign * motion.strafeSpeed) + up * (sign * motion.verticalSpeed) +
                           forward * (sign * motion.forwardSpeed);
    camera.eye->Translate(move);
}

} // namespace

MoveReport StepPlayer(PlayerMotion& motion, const PlayerCommand& command, const MoveWorld& world)
{
    MoveReport report;
    const float groundHeight = EyeHeight(motion.crouching);
    const bool grounded = ApplyGround(motion, groundHeight, world, report);

    float acceleration = grounded || motion.blocked ? groundAcceleration : airAcceleration;
    if (motion.crouching) {
        acceleration *= crouchFactor;
    }
    Steer(motion, command, acceleration, world.camera);
    MoveEye(motion, 1.0f, world.camera);
    world.rebox();
    if (world.overlapsSolid()) {
        MoveEye(motion, -1.0f, world.camera);
        world.rebox();
        motion.strafeSpeed = 0.0f;
        motion.forwardSpeed = 0.0f;
        motion.blocked = true;
        report.takenBack = true;
    } else {
        motion.blocked = false;
        if (grounded) {
            report.walked = std::hypot(motion.forwardSpeed, motion.strafeSpeed);
        }
    }
    if (motion.onGround) {
        // Still the value the landing rule left: nothing in this step clears it before here.
        motion.verticalSpeed = 0.0f;
    }
    motion.onGround = groundHeight >= Height(world);
    return report;
}

float EyeHeight(bool crouching)
{
    return crouching ? crouchingHeight : standingHeight;
}

float CrouchDepth()
{
    return standingHeight - crouchingHeight;
}

float JumpSpeed()
{
    return jumpSpeed;
}
