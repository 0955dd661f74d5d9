// The game as shipped, with one test-only addition: a virtual pad plugged in once the game's controller
// support is up, then set as the script in MAZE_PAD_SCRIPT says. The script is a list of steps
// "SECONDS:CONTROL=VALUE" apart by spaces, timed from the plug: CONTROL is one of SDL's names for a pad's
// axes and buttons (leftx, lefty, rightx, a, b, x, back, start, dpup ...), VALUE an axis's -32768..32767
// or a button's 1 (pressed) or 0. Built for the end-to-end tests only.

#include "programs/desktop/Application.h"
#include "programs/desktop/EndingBox.h"
#include "support/VirtualPad.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct Step {
    double seconds = 0.0;
    std::string control;
    int value = 0;
};

bool ReadStep(std::istream& in, Step& step)
{
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    const std::size_t colon = word.find(':');
    const std::size_t equals = word.find('=');
    step.seconds = std::stod(word.substr(0, colon));
    step.control = word.substr(colon + 1, equals - colon - 1);
    step.value = std::stoi(word.substr(equals + 1));
    return true;
}

void Apply(VirtualPad& pad, const Step& step)
{
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(step.control.c_str());
    if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        pad.Axis(axis, static_cast<Sint16>(step.value));
        return;
    }
    pad.Button(SDL_GameControllerGetButtonFromString(step.control.c_str()), step.value != 0);
}

// Runs beside the game until the process ends: the game's own thread never waits for it.
void DrivePad(std::string script)
{
    using namespace std::chrono;
    while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        std::this_thread::sleep_for(milliseconds(20));
    }
    // The subsystem counts as started a moment before its start is done.
    std::this_thread::sleep_for(milliseconds(500));
    // Trap: never unplugged or freed, since SDL may be shut down by then and have freed it itself.
    static VirtualPad& pad = *new VirtualPad;
    const auto plugged = steady_clock::now();
    std::istringstream in(script);
    Step step;
    while (ReadStep(in, step)) {
        std::this_thread::sleep_until(plugged + duration_cast<steady_clock::duration>(duration<double>(step.seconds)));
        Apply(pad, step);
    }
}

} // namespace

int main(int argc, char** argv)
{
    OutputReachesTerminal();
    const char* script = std::getenv("MAZE_PAD_SCRIPT");
    std::thread(DrivePad, std::string(script != nullptr ? script : "")).detach();
    return RunMaze(argc, argv);
}
