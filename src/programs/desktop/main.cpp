#include "programs/desktop/Application.h"
#include "programs/desktop/EndingBox.h"
#include "programs/desktop/OutOfMemory.h"

#include <SDL2/SDL_main.h>

int main(int argc, char** argv)
{
    // Decided before anything else may change the answer.
    OutputReachesTerminal();
    return EndingOnOutOfMemory([&] { return RunMaze(argc, argv); });
}
