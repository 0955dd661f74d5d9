#pragma once

#include "world/FrameEvent.h"

#include <cstddef>

class Camera;
class FrameCulling;
class Map;
class Player;
class Renderer;

// How a frame pass ended: the game goes on, or the player touched the goal. A won frame stops right after
// the goal's update: nothing after it in the list updates or draws.
enum class FrameOutcome { Running, Won };

// A frame pass's result: how it ended, and what happened in the world since the previous pass (the input
// handling's jumps and drops included), in order.
struct FrameReport {
    FrameOutcome outcome = FrameOutcome::Running;
    FrameEvents events;
};

// What one frame pass works on. The culling is null while every object draws.
struct FrameScene {
    Map& map;
    Player& player;
    Camera& camera;
    Renderer& renderer;
    FrameCulling* culling = nullptr;
};

// The frame between clearing and showing: the program made current, the player's update, the view and
// projection uploaded, the shared textures and vertex array bound, then every object of the level in list
// order, each updated and then drawn (or, when culling, dropped if it cannot be seen; an object that only
// draws is then not visited at all while out of sight).
FrameReport RunFramePass(const FrameScene& scene);
