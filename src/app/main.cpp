#include "app/Application.h"
#include "app/OutOfMemory.h"

#include <SDL2/SDL_main.h>

int main(int argc, char** argv)
{
    return EndingOnOutOfMemory([&] { return RunMaze(argc, argv); });
}
