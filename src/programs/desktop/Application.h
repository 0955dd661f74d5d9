#pragma once

// The program's main routine: command line, window, OpenGL, the game's set-up, the main loop and the
// shutdown. Returns the exit status (0, or -1 when there is no display or OpenGL cannot be loaded). A usage
// error or a failure of the game prints its message and ends the process with status 1 at once, and the
// win prints the congratulation and ends it with 0.
int RunMaze(int argc, char** argv);
