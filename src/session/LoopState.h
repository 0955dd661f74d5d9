#pragma once

#include "core/Action.h"

// The loop's own state, changed by the host's actions.
struct LoopState {
    bool quitRequested = false;
    bool fullscreen = false;
    bool muted = false;  // M switches the sound off and on again, in every host
};

// What the window-level events do, which the host chooses: a desktop program quits on a quit event or an
// Escape release, switches fullscreen on an F11 release and captures the mouse while it has the focus; a
// game in a web page leaves those to the browser, where there is no process to quit and the page
// captures the mouse at a click (a capture asked for otherwise, the browser grants at the next key).
struct WindowPolicy {
    bool quitEventQuits = true;
    bool escapeQuits = true;
    bool f11SwitchesFullscreen = true;
    bool focusCapturesMouse = true;

    // The desktop program's policy.
    static WindowPolicy Desktop() { return {}; }
    // A page's: none of the four.
    static WindowPolicy Page() { return {false, false, false, false}; }
};

// The host's share of an action: quit, fullscreen and mute change the loop's state; the rest leave it.
void ApplyToLoop(const Action& action, LoopState& state);
