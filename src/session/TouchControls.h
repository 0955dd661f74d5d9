#pragma once

#include "world/PlayerCommand.h"

// The controls drawn on a touch screen: a stick that walks and steps as a pad's left stick does, and
// drags that turn the view by the angle dragged. Its buttons are a pad's, and so the same actions (the page's platform queues them).
class TouchControls final : public CommandSource {
public:
    // The stick held at (x, y), each -1..1 with y downwards; (0, 0) lets it go.
    void HoldStick(float x, float y);
    // Turns the view by `pixels` dragged sideways (to the right positive) at the next update.
    void Drag(float pixels);
    // Lets everything go, as when the touches are cancelled.
    void Release();
    // Forgets the drags since the last update (made while no game ran, on the win's notice or paused);
    // the stick stays held.
    void DropDrags() { draggedYaw = 0.0f; }
    // The stick's walk and step, and every drag since the last update as a turn of that update.
    PlayerCommand NextCommand() override;

private:
    PlayerCommand stick;
    float draggedYaw = 0.0f;  // radians, to the left positive
};
