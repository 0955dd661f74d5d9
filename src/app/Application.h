#pragma once

#include "app/WindowEvents.h"

#include <SDL2/SDL.h>

class Game;

// Interim: what one frame of the loop ended in.
enum class LoopStep { Continue, Quit, Won };

// Interim: one frame: the events, the clear, the frame pass and the swap.
LoopStep RunFrame(SDL_Window* window, Game& game, LoopState& state);

// The program's main routine: command line, window, OpenGL, the game's set-up, the main loop and the
// shutdown. Returns the exit status (0, or -1 when there is no display or OpenGL cannot be loaded); usage
// errors exit with 1.
int RunMaze(int argc, char** argv);
