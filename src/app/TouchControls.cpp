/*
 * Gathers touch input between updates and hands it over as a player command. The stick holds its
 * value until changed or released, while drag motion adds up and is spent by the next command.
 */
#include "app/TouchControls.h"

#include "app/Gamepads.h"
#include "assets/GameRules.h"

#include <SDL2/SDL.h>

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
    // Subtracted, so a positive drag yields a negative yaw: 100 pixels give -0.8 radians.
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
    // Expressed in update steps, not radians: -0.8 / 0.025 = -32.
    command.turn = draggedYaw / GameRules::turnPerUpdate;
    // Cleared so that one drag does not turn the view again on the next command.
    draggedYaw = 0.0f;
    return command;
}

void TouchButton(int button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // No real controller has instance id -1, which sets these events apart.
    event.cbutton.which = -1;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}
