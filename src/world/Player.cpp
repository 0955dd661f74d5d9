/*
 * Drives the player by steps: a command goes through StepPlayer, which moves the camera's eye and
 * calls back here to rebuild the box and test it against the solid grid. What the step did is then
 * recorded as events in the map, and the settled box is tested against the keys. Jump, Crouch,
 * StandUp and DropKey act between steps by changing the motion, the eye or the carried key, and
 * the next step works from what they left.
 */
#include "world/Player.h"

#include "assets/GameRules.h"
#include "core/GameClock.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/SolidGrid.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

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

Player::Player(Camera* camera, Map* map, GameClock& clock, CommandSource* commands)
    : camera(camera), clock(clock), commands(commands)
{
    this->map = map;
    boxCorners = {{-0.15f, -0.15f, -0.25f, 1.0f}, {0.15f, -0.15f, -0.25f, 1.0f}, {0.15f, 0.15f, -0.25f, 1.0f},
                  {-0.15f, 0.15f, -0.25f, 1.0f},  {-0.15f, -0.15f, 0.25f, 1.0f}, {0.15f, -0.15f, 0.25f, 1.0f},
                  {0.15f, 0.15f, 0.25f, 1.0f},    {-0.15f, 0.15f, 0.25f, 1.0f}};
    camera->eye->SetPosition(map->GetSpawnPosition());
    // The target holds an offset from the eye, not a place: with the eye at (1.5, 1.5, 0.5) and
    // the goal at (9.5, 1.5, 0.5) it is (8, 0, 0). The eye must therefore be placed first.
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
    // Without a source the step still runs with an all-zero command, so gravity, landing and key
    // pickup go on.
    Step(commands != nullptr ? commands->NextCommand() : PlayerCommand{});
}

void Player::Step(const PlayerCommand& command)
{
    // StepPlayer calls rebox after the move and again if it takes the move back, so the box always
    // matches the eye's final place when the keys are checked.
    const MoveWorld world{*camera, *transform, [this] { RebuildBoundingBox(); }, [this] { return OverlapsSolid(); }};
    RecordMove(StepPlayer(motion, command, world));
    PickUpKey();
}

void Player::RecordMove(const MoveReport& report)
{
    const glm::vec3 eye = camera->eye->WorldPosition();
    if (report.landed) {
        Record(FrameEvent::Kind::Landed, eye, 0, report.landingSpeed);
    }
    // A move taken back is told as Blocked and never also as Step; a landing may come with either.
    if (report.takenBack) {
        Record(FrameEvent::Kind::Blocked, eye);
    } else if (report.walked > 0.0f) {
        Record(FrameEvent::Kind::Step, eye, 0, report.walked);
    }
}

void Player::Record(FrameEvent::Kind kind, const glm::vec3& where, char letter, float amount)
{
    if (map != nullptr) {
        map->Record({kind, where, letter, amount, motion.crouching});
    }
}

bool Player::IsDrawn() const
{
    return false;
}

void Player::SortSolids()
{
    // Only the number of objects is compared, so an addition triggers a new sort, but a
    // replacement that keeps the count does not.
    if (map != nullptr && (solidGrid == nullptr || solidGrid->BuiltFrom() != map->objects.size())) {
        solidGrid = std::make_unique<SolidGrid>(map->objects);
    }
}

bool Player::OverlapsSolid()
{
    SortSolids();
    return solidGrid->AnyOverlap(*this);
}

// Takes the first key the player touches, unless a key is carried or that key was dropped too recently.
void Player::PickUpKey()
{
    for (Key* key : map->keys) {
        if (!Intersects(*key)) {
            continue;
        }
        if (GameRules::CanTakeKey(carriedKey != nullptr, clock.GetTicks(), key->dropTime)) {
            // Read before HoldKey moves the key, so the event tells where it lay.
            const glm::vec3 lying = key->transform->WorldPosition();
            carriedKey = key;
            key->holder = this;
            HoldKey();
            Record(FrameEvent::Kind::KeyTaken, lying, key->letter);
        }
        // The first touched key ends the search even when it may not be taken, so a step takes at
        // most one key.
        return;
    }
}

void Player::RebuildBoundingBox()
{
    // Once detached, the box no longer follows the node, so every move of the eye needs another
    // call before the box is tested.
    UpdateBoundingBox(boxCorners);
    GetBoundingBox()->root->ClearParent();
}

void Player::HoldKey()
{
    // Normalized because the target's distance varies: an offset of (8, 0, 0) becomes (1, 0, 0),
    // and the key hangs 0.2 ahead however far away the goal was.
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
    // Starts the delay that PickUpKey checks; without it the player, still touching the key, could
    // take it straight back.
    key->dropTime = clock.GetTicks();
    carriedKey = nullptr;
    Record(FrameEvent::Kind::KeyDropped, key->transform->WorldPosition(), key->letter);
}

void Player::Jump()
{
    if (!motion.onGround) {
        return;
    }
    motion.verticalSpeed = JumpSpeed();
    // Must be cleared with the speed set: the next step then subtracts gravity and rises 0.04 -
    // 0.0015 = 0.0385. Left true, the step would zero the vertical speed after a single rise.
    motion.onGround = false;
    Record(FrameEvent::Kind::Jump, camera->eye->WorldPosition());
}

void Player::Crouch()
{
    if (motion.crouching) {
        return;
    }
    motion.crouching = true;
    // The eye drops by 0.25 at once, from 0.5 to 0.25, which is the ground height the next step
    // uses for a crouching player.
    camera->eye->Translate({0.0f, 0.0f, -CrouchDepth()});
}

// The game has always lifted the eye on every release, so a release without a crouch lifts it too.
void Player::StandUp()
{
    motion.crouching = false;
    camera->eye->Translate({0.0f, 0.0f, CrouchDepth()});
}
