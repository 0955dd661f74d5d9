#include "app/Application.h"
#include "app/EndingBox.h"
#include "app/OutOfMemory.h"

#include <SDL2/SDL_main.h>

int main(int argc, char** argv)
{
    // Decided before anything else may change the answer.
    OutputReachesTerminal();
    return EndingOnOutOfMemory([&] { return RunMaze(argc, argv); });
}
