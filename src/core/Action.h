#pragma once

// One thing the player does at a moment, named by what it does, whatever device or program did it: the
// keyboard, the mouse, a pad's buttons, the touch screen's buttons, or a program playing the game. Each is
// applied once, in the order they arrived, before the next update. What is held down over time (walking,
// stepping, turning with keys or sticks) is not an action but the held command (PlayerCommand).
struct Action {
    enum Kind {
        Jump,        // leave the ground upwards
        Crouch,      // lower the eye (once, however often it repeats)
        Stand,       // raise the eye back (even without a crouch seen)
        Drop,        // lay the carried key down
        Turn,        // turn the view by `pixels` of mouse motion, to the right positive
        Mute,        // switch the sound off or on again
        Fullscreen,  // switch the window to fullscreen or back
        Quit,        // end the game
    };

    Action(Kind kind) : kind(kind) {}
    Action(Kind kind, int pixels) : kind(kind), pixels(pixels) {}
    static Action TurnBy(int pixels) { return {Turn, pixels}; }

    // Whether the action is the game's own (the player's), not the host's (the window's, the sound's, the
    // process's).
    bool ForTheGame() const { return kind <= Turn; }

    bool operator==(const Action&) const = default;

    Kind kind;
    int pixels = 0;  // for Turn: the mouse's motion to the right, in pixels
};
