/*
 * Keeps a list of open SDL controllers and folds what they hold into one command. Device events
 * add handles to `pads` and take them out; NextCommand then polls each handle left there, so it
 * reads the state SDL had when events were last pumped.
 */
#include "platforms/sdl/Gamepads.h"

#include "session/StickResponse.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {

// SDL's raw axis runs from -32768 to 32767, so a stick pushed fully left gives about -1.00003,
// which the clamp brings back to -1.
float AxisOf(SDL_GameController* pad, SDL_GameControllerAxis axis)
{
    return std::clamp(SDL_GameControllerGetAxis(pad, axis) / 32767.0f, -1.0f, 1.0f);
}

// Gives 1, -1 or 0; with both buttons down they cancel, 1 - 1 = 0.
float ButtonAxis(SDL_GameController* pad, SDL_GameControllerButton positive, SDL_GameControllerButton negative)
{
    return static_cast<float>(SDL_GameControllerGetButton(pad, positive)) -
           static_cast<float>(SDL_GameControllerGetButton(pad, negative));
}

} // namespace

Gamepads::Gamepads()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        Open(index);
    }
}

Gamepads::~Gamepads()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (SDL_GameController* pad : pads) {
        SDL_GameControllerClose(pad);
    }
}

void Gamepads::HandleSdlEvent(const SDL_Event& event)
{
    // `which` is a device index on arrival but an instance id on removal, hence the different
    // parameters of Open and Close. The name is read from the back of `pads` because Open has just
    // appended the new pad there.
    if (event.type == SDL_CONTROLLERDEVICEADDED && Open(event.cdevice.which)) {
        SDL_Log("Gamepad connected: %s", SDL_GameControllerName(pads.back()));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Close(event.cdevice.which);
    }
}

bool Gamepads::Open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex)) {
        return false;
    }
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad opened by the constructor can still have its arrival event waiting in the queue.
    // Without this check it would be listed twice, and a removal would take out only one of the
    // entries.
    const bool known = std::any_of(pads.begin(), pads.end(), [instance](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance;
    });
    if (known) {
        return false;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        return false;
    }
    pads.push_back(pad);
    return true;
}

void Gamepads::Close(SDL_JoystickID instance)
{
    const auto gone = std::find_if(pads.begin(), pads.end(), [instance](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance;
    });
    // A device that was never opened matches nothing here, so its removal changes nothing.
    if (gone != pads.end()) {
        SDL_GameControllerClose(*gone);
        pads.erase(gone);
    }
}

PlayerCommand Gamepads::NextCommand()
{
    PlayerCommand command;
    for (SDL_GameController* pad : pads) {
        command = Strongest(command, PadCommand(pad));
    }
    return command;
}

PlayerCommand PadCommand(SDL_GameController* pad)
{
    PlayerCommand command = StickCommand(AxisOf(pad, SDL_CONTROLLER_AXIS_LEFTX), AxisOf(pad, SDL_CONTROLLER_AXIS_LEFTY));
    const PlayerCommand dpad{ButtonAxis(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                             ButtonAxis(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT), 0.0f};
    command = Strongest(dpad, command);
    // Set after the merge, so the turn comes from the right stick alone, whatever Strongest left
    // in it.
    command.turn = TurnAmount(AxisOf(pad, SDL_CONTROLLER_AXIS_RIGHTX));
    return command;
}
