#pragma once

#include "core/FrameEvent.h"
#include "core/Outcome.h"

#include <cstddef>
#include <optional>
#include <utility>

class Camera;
class FrameCulling;
class GameObject;
class Map;
class Player;
class Renderer;

// A frame pass's result: how it ended (Running, Won, or Failed; a won or failed pass stops right after
// that object's update: nothing after it in the list updates or draws), and what happened in the world since the previous pass (the input
// handling's jumps and drops included), in order.
struct FrameReport {
    Outcome outcome = Outcome::Running;
    FrameEvents events;
};

// What one frame pass works on. The culling is null while every object draws. A pass that is not `drawn`
// runs every update as a drawn one would and makes no OpenGL call: a host that runs several updates for one
// picture (the browser's) draws only the last.
struct FrameScene {
    Map& map;
    Player& player;
    Camera& camera;
    Renderer& renderer;
    FrameCulling* culling = nullptr;
    bool drawn = true;
};

// The frame between clearing and showing: the program made current, the player's update, the view and
// projection uploaded, the shared textures and vertex array bound, then every object of the level in list
// order, each updated and then drawn (or, when culling, dropped if it cannot be seen; an object that only
// draws is then not visited at all while out of sight).
FrameReport RunFramePass(const FrameScene& scene);

// One object's turn in a frame, without its draw: its update, and whether that won the game or found the
// object unable to take its turn. The frame pass and the world's tests tell a frame's end by this alone.
Outcome UpdateObject(GameObject& object);
