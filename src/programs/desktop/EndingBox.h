#pragma once

#include <string>

// How the game ended, for a player who sees no terminal: the congratulation and every fatal message go
// to standard output, which then vanishes with the process. Where it reaches no terminal a person reads,
// the same text is also shown in a message box before the process ends.
//
// - Windows: the console is the game's own, made for it alone by a double-click (no other process shares
//   it), so it closes with the game; or there is no console at all. Output redirected to a file or a pipe
//   counts as read.
// - Elsewhere: whoever started the game said that no terminal is there (MAZE_NO_TERMINAL=1, which the
//   installed menu entry sets), and standard output is indeed not a terminal.

// Whether standard output reaches a terminal a person reads. Decided on the first call, which the game
// makes at start, before anything else may change the answer (on Windows a shell that started the game
// can leave the console before the game ends).
bool OutputReachesTerminal();

// The same decision made afresh from the environment and the standard output as they are now.
bool OutputReachesTerminalNow();

// Shows `message`, the text the console got, in a message box and waits until the player closes it;
// `status` is the exit status the game ends with (0 the win, anything else a failure). Does nothing where
// the output reaches a terminal, or where no box can be shown. A termination request while the box waits
// ends the game at once with `status`, and the box with it.
void ShowEndingBox(int status, const std::string& message);
