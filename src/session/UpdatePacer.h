#pragma once

#include <cstdint>

// Paces the game's updates by a clock rather than by the frames: a steady 60 a second whatever the rate
// at which frames come (the browser's displays run at 30 to 144 and more), each frame running as many as
// the time since the last calls for, and none when it comes early. Every speed in the game is an amount
// per update, so the game plays alike on every display. The desktop runs one update a frame instead.
class UpdatePacer {
public:
    static constexpr double updateMs = 1000.0 / 60.0;
    // The most time one frame catches up on: a tab that stalled for seconds does not run away.
    static constexpr double catchUpMs = 250.0;

    // A new game at `now` (milliseconds): its first frame runs one update and its clock starts at 0.
    void Start(double now);
    // Play goes on at `now` after a pause: the time since the last frame is not caught up on.
    void Resume(double now);
    // How many updates the frame at `now` runs; counted as run from here on. A frame that comes a little
    // early, within a quarter of an update, still runs its update, so that frames at the display's own
    // 60 a second never alternate between none and two.
    int UpdatesDue(double now);
    // The game's clock: the time the updates run since the start stand for, in milliseconds.
    uint32_t GameTicks() const;

private:
    double due = 0;        // when the next update falls due
    long long count = 0;   // updates run since the start
};
