#pragma once

// A line on standard error for every frame shown, only when MAZE_FRAME_LOG=1 is set: "frame N T" with
// the frame's number from 1 and the wall clock in milliseconds since 1970, so a benchmark can count
// frames and time the first one from the moment it started the game. Silent otherwise.
class FrameLog {
public:
    // Reads the environment once.
    FrameLog();
    // Called after each buffer swap.
    void FrameShown();

private:
    bool enabled = false;
    long long frames = 0;
};
