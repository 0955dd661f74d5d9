#include "app/Application.h"

#include <SDL2/SDL_main.h>

int main(int argc, char** argv)
{
    return RunMaze(argc, argv);
}
