#include "session/TouchControls.h"

#include "session/StickResponse.h"
#include "assets/GameRules.h"

namespace {

// A drag across half of a phone's screen turns the view by about a right angle.
constexpr float turnPerPixel = 0.008f;

} // namespace

void TouchControls::HoldStick(float x, float y)
{
    stick = StickCommand(x, y);
}

void TouchControls::Drag(float pixels)
{
    draggedYaw -= pixels * turnPerPixel;
}

void TouchControls::Release()
{
    stick = {};
    draggedYaw = 0.0f;
}

PlayerCommand TouchControls::NextCommand()
{
    PlayerCommand command = stick;
    command.turn = draggedYaw / GameRules::turnPerUpdate;
    draggedYaw = 0.0f;
    return command;
}
