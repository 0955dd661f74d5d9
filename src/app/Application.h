#pragma once

// The program's main routine: command line, window, OpenGL, the game's set-up, the main loop and the
// shutdown. Returns the exit status (0, or -1 when there is no display or OpenGL cannot be loaded); usage
// errors exit with 1.
int RunMaze(int argc, char** argv);
