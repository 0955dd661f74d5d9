#pragma once

#include "session/StickResponse.h"
#include "world/PlayerCommand.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <vector>

// The game controllers plugged in, opened as they arrive and let go as they leave. Their sticks and
// d-pads are held controls, read into a command; their buttons reach the game as actions through the
// event queue (ActionOf). Without SDL's controller subsystem there are simply no pads.
class Gamepads final : public CommandSource {
public:
    // Opens the pads plugged in already.
    Gamepads();
    // Lets every pad go, unless SDL was shut down first and let them go itself.
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Picks up a pad that arrived and lets go of one removed; notes an arrival in one line on standard
    // error. Every other event is left alone.
    void HandleSdlEvent(const SDL_Event& event);
    // The strongest of what every pad holds: the left stick or the d-pad walks and steps, the right
    // stick turns.
    PlayerCommand NextCommand() override;
    // How many pads are open.
    int Count() const { return static_cast<int>(pads.size()); }

private:
    // Opens the pad at `deviceIndex` unless it is open already; answers whether it opened it now.
    bool Open(int deviceIndex);
    void Close(SDL_JoystickID instance);

    std::vector<SDL_GameController*> pads;
};

// What one pad holds as a command: see StickCommand and TurnAmount; the d-pad counts as a stick pushed
// all the way.
PlayerCommand PadCommand(SDL_GameController* pad);
