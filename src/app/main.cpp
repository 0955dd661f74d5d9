#include "app/Application.h"
#include "app/EndingBox.h"
#include "app/OutOfMemory.h"
#include "core/Fatal.h"

#include <SDL2/SDL_main.h>

#include <cstdlib>

namespace {

// Every early end (the win, a fatal error) has printed its message by now; a player who sees no terminal
// gets it in a box too.
void EndWithBox(int status, const std::string& message)
{
    ShowEndingBox(status, message);
    std::exit(status);
}

} // namespace

int main(int argc, char** argv)
{
    OutputReachesTerminal();
    SetEndProcessHandler(EndWithBox);
    return EndingOnOutOfMemory([&] { return RunMaze(argc, argv); });
}
