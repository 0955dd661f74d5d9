/*
 * Quit only sets its flag, while fullscreen and mute flip theirs, so two presses cancel out.
 */
#include "session/LoopState.h"

void ApplyToLoop(const Action& action, LoopState& state)
{
    switch (action.kind) {
    case Action::Quit: state.quitRequested = true; break;
    case Action::Fullscreen: state.fullscreen = !state.fullscreen; break;
    case Action::Mute: state.muted = !state.muted; break;
    default: break;
    }
}
