#pragma once

// While one lives, a termination request (SIGTERM, or SIGINT from a terminal) ends the process at once with
// the status given, after killing the processes the constructing thread started. The game holds one while
// its ending box waits for the player: SDL turns these signals into a quit event that nothing reads then,
// and shows the box from a child process of its own (or zenity's), so without it a harness that stops the
// game would wait out its whole timeout, and the box would outlive the game. The message was printed
// before the box, so ending here loses nothing.
//
// The children are found in /proc (Linux); elsewhere, or where the kernel does not list them, the process
// still ends and the box is left to its own end. On Windows, where the box is the system's own and these
// signals do not reach a process blocked in it, it does nothing.
class EndOnTermination {
public:
    explicit EndOnTermination(int status);
    ~EndOnTermination();

    EndOnTermination(const EndOnTermination&) = delete;
    EndOnTermination& operator=(const EndOnTermination&) = delete;
};
