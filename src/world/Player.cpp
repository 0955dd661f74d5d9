#include "world/Player.h"

#include "assets/GameRules.h"
#include "core/Platform.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/SolidGrid.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr float standingHeight = 0.5f;
constexpr float crouchingHeight = 0.25f;
constexpr float crouchDepth = standingHeight - crouchingHeight;
constexpr float jumpSpeed = 0.04f;
constexpr float gravity = 0.0015f;
constexpr float groundAcceleration = GameRules::walkPerUpdate;
constexpr float airAcceleration = 0.001f;
constexpr float crouchFactor = 0.35f;
constexpr float turnSpeed = GameRules::turnPerUpdate;
// The product is taken in single precision: one unit in the last place above the float nearest 0.03625.
const float maxSpeed = groundAcceleration * 1.45f;
constexpr float quarterTurn = 1.5707964f;  // pi/2 as a float
constexpr float threeEighthsTurn = 2.3561945f;

} // namespace

std::optional<Failure> Player::CheckPlacement(const Camera* camera, const Map* map)
{
    if (camera == nullptr) {
        return Failure{"Player was given null camera. Exiting...\n"};
    }
    if (map == nullptr) {
        return Failure{"Player was given null map. Exiting...\n"};
    }
    return map->MissingSpawnOrGoal();
}

Player::Player(Camera* camera, Map* map, Platform& platform) : camera(camera), platform(platform)
{
    this->map = map;
    boxCorners = {{-0.15f, -0.15f, -0.25f, 1.0f}, {0.15f, -0.15f, -0.25f, 1.0f}, {0.15f, 0.15f, -0.25f, 1.0f},
                  {-0.15f, 0.15f, -0.25f, 1.0f},  {-0.15f, -0.15f, 0.25f, 1.0f}, {0.15f, -0.15f, 0.25f, 1.0f},
                  {0.15f, 0.15f, 0.25f, 1.0f},    {-0.15f, 0.15f, 0.25f, 1.0f}};
    camera->eye->SetPosition(map->GetSpawnPosition());
    camera->target->SetPosition(map->GetGoalPosition() - camera->eye->WorldPosition());
    transform->SetParent(camera->eye);
    RebuildBoundingBox();
    carriedKey = nullptr;
}

Player::~Player()
{
    boxCorners.clear();
}

void Player::Update()
{
    const float groundHeight = crouching ? crouchingHeight : standingHeight;
    const bool grounded = ApplyGround(groundHeight);

    float acceleration = grounded || blocked ? groundAcceleration : airAcceleration;
    if (crouching) {
        acceleration *= crouchFactor;
    }
    SteerFromKeys(acceleration);
    MoveEye(1.0f);
    RebuildBoundingBox();
    CheckSolids();
    PickUpKey();

    if (onGround) {
        // Still the value the landing rule left: nothing in this step clears it before here.
        verticalSpeed = 0.0f;
    }
    onGround = groundHeight >= transform->worldTransform[3][2];
}

bool Player::IsDrawn() const
{
    return false;
}

// Stops sliding on the ground, or applies gravity and the landing; answers whether the player is grounded.
bool Player::ApplyGround(float groundHeight)
{
    if (onGround) {
        forwardSpeed = 0.0f;
        strafeSpeed = 0.0f;
        return true;
    }
    verticalSpeed -= gravity;
    const float height = transform->worldTransform[3][2];
    if (groundHeight > height + verticalSpeed) {
        onGround = true;
        verticalSpeed = groundHeight - height;
        return true;
    }
    return false;
}

// Turns with the arrows and accelerates with WASD; a key wins over its opposite, and each speed is
// clamped on its own.
void Player::SteerFromKeys(float acceleration)
{
    if (platform.IsKeyHeld(GameKey::Right)) {
        camera->eye->Rotate(-turnSpeed, camera->up->LocalPosition());
    } else if (platform.IsKeyHeld(GameKey::Left)) {
        camera->eye->Rotate(turnSpeed, camera->up->LocalPosition());
    }
    if (platform.IsKeyHeld(GameKey::W)) {
        forwardSpeed += acceleration;
    } else if (platform.IsKeyHeld(GameKey::S)) {
        forwardSpeed -= acceleration;
    }
    if (platform.IsKeyHeld(GameKey::D)) {
        strafeSpeed += acceleration;
    } else if (platform.IsKeyHeld(GameKey::A)) {
        strafeSpeed -= acceleration;
    }
    forwardSpeed = std::clamp(forwardSpeed, -maxSpeed, maxSpeed);
    strafeSpeed = std::clamp(strafeSpeed, -maxSpeed, maxSpeed);
}

// Translates the eye by the three speeds along its own forward, up and right axes; sign -1 takes the
// same move back.
void Player::MoveEye(float sign)
{
    const glm::vec3 forward = glm::normalize(camera->target->LocalPosition());
    const glm::vec3 up = camera->up->LocalPosition();
    const glm::vec3 right = glm::normalize(glm::cross(forward, up));
    const glm::vec3 move = right * (sign * strafeSpeed) + up * (sign * verticalSpeed) + forward * (sign * forwardSpeed);
    camera->eye->Translate(move);
}

void Player::SortSolids()
{
    if (map != nullptr && (solidGrid == nullptr || solidGrid->BuiltFrom() != map->objects.size())) {
        solidGrid = std::make_unique<SolidGrid>(map->objects);
    }
}

// Takes the whole move back when the player's box overlaps any solid object of the level.
void Player::CheckSolids()
{
    SortSolids();
    if (!solidGrid->AnyOverlap(*this)) {
        blocked = false;
        return;
    }
    MoveEye(-1.0f);
    RebuildBoundingBox();
    strafeSpeed = 0.0f;
    forwardSpeed = 0.0f;
    blocked = true;
}

// Takes the first key the player touches, unless a key is carried or that key was dropped too recently.
void Player::PickUpKey()
{
    for (Key* key : map->keys) {
        if (!Intersects(*key)) {
            continue;
        }
        if (carriedKey == nullptr && platform.GetTicks() - key->dropTime > GameRules::pickupDelay) {
            carriedKey = key;
            key->holder = this;
            HoldKey();
        }
        return;
    }
}

void Player::RebuildBoundingBox()
{
    UpdateBoundingBox(boxCorners);
    GetBoundingBox()->root->ClearParent();
}

void Player::HoldKey()
{
    const glm::vec3 forward = glm::normalize(camera->target->LocalPosition());
    Transformable& node = *carriedKey->transform;
    node.SetPosition(forward * 0.2f);
    node.Translate({0.0f, 0.0f, -0.1f});
    node.Scale(0.3f);
    node.Rotate(quarterTurn, {1.0f, 0.0f, 0.0f});
    node.Rotate(threeEighthsTurn, {0.0f, 0.0f, 1.0f});
    carriedKey->transform->SetParent(transform);
}

void Player::DropKey()
{
    if (carriedKey == nullptr) {
        return;
    }
    Key* key = carriedKey;
    key->holder = nullptr;
    LayKeyOnFloor(*key);
    key->dropTime = platform.GetTicks();
    carriedKey = nullptr;
}

void Player::Jump()
{
    if (!onGround) {
        return;
    }
    verticalSpeed = jumpSpeed;
    onGround = false;
}

void Player::Crouch()
{
    if (crouching) {
        return;
    }
    crouching = true;
    camera->eye->Translate({0.0f, 0.0f, -crouchDepth});
}

// The game has always lifted the eye on every release, so a release without a crouch lifts it too.
void Player::StandUp()
{
    crouching = false;
    camera->eye->Translate({0.0f, 0.0f, crouchDepth});
}
