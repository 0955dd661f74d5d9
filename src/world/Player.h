#pragma once

#include "core/Failure.h"
#include "scene/Camera.h"
#include "core/FrameEvent.h"
#include "world/GameObject.h"
#include "world/PlayerCommand.h"
#include "world/PlayerMove.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <vector>

class Key;
class Map;
class GameClock;
class SolidGrid;

// The first-person controller: an undrawn object hung under the camera's eye, moved by the commands of
// the held controls, pulled down by gravity and stopped whole by solid objects. Every amount is per call
// of Update.
class Player : public GameObject {
public:
    // Why no player can be made with `camera` in `map`, in the order the checks run: no camera, no map, a
    // level without a spawn point or without a goal. Empty when one can.
    static std::optional<Failure> CheckPlacement(const Camera* camera, const Map* map);
    // A player at the spawn point facing the goal. Trap: only for what CheckPlacement accepts. It reads the
    // clock from `clock`, which outlives it, and its commands from `commands` (none: it stands still),
    // which outlives it too.
    Player(Camera* camera, Map* map, GameClock& clock, CommandSource* commands = nullptr);
    ~Player() override;

    // One controller step with the command the controls give now: see Step.
    void Update() override;
    // One controller step: ground and gravity, the command's turn and acceleration, the move, the solid
    // check, the key pickup.
    void Step(const PlayerCommand& command);
    // The player has no model and is never drawn.
    bool IsDrawn() const override;
    PieceKind Kind() const override { return PieceKind::Player; }
    // Rebuilds the box from boxCorners in world coordinates, detached from the node.
    void RebuildBoundingBox();
    // Places carriedKey in front of the view, as a child of the player's node.
    void HoldKey();
    // Lays the carried key on the floor below where it was held (nothing when no key is carried).
    void DropKey();
    // Leaves the ground upwards; nothing while in the air.
    void Jump();
    // Lowers the eye to crouching height; nothing while already crouching.
    void Crouch();
    // Raises the eye by the crouch depth, even when no crouch was seen.
    void StandUp();
    // Sorts the level's walls by cell for the solid check, unless the list is as it was when they were
    // last sorted; the first update does it otherwise.
    void SortSolids();

    Camera* camera;
    GameClock& clock;
    CommandSource* commands;
    std::vector<glm::vec4> boxCorners;
    Key* carriedKey = nullptr;
    PlayerMotion motion;

private:
    // Whether the box as it stands overlaps a solid object of the level.
    bool OverlapsSolid();
    // Notes what the step did as the frame's events.
    void RecordMove(const MoveReport& report);
    void PickUpKey();
    void Record(FrameEvent::Kind kind, const glm::vec3& where, char letter = 0, float amount = 0.0f);

    // The level's solid objects by cell, built at the first check once the level is complete.
    std::unique_ptr<SolidGrid> solidGrid;
};
