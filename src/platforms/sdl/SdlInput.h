#pragma once

#include "session/LoopState.h"
#include "core/Action.h"

#include <SDL2/SDL_events.h>

#include <optional>

// The action one SDL event stands for, none for an event the game has no use for. The keyboard: Space
// pressed jumps, left Ctrl pressed crouches and released stands, g released drops the key, M released
// mutes, Escape released quits and F11 released switches fullscreen. A pad's buttons: A pressed jumps, B
// pressed crouches and released stands, X released drops, Start released switches fullscreen and Back
// released quits. A quit event quits. Quitting and fullscreen only where `policy` gives them to the game.
// A mouse motion turns by its own pixels, only while `mouseTurns` (the mouse is the game's).
std::optional<Action> ActionOf(const SDL_Event& event, const WindowPolicy& policy, bool mouseTurns);

// Presses (`down`) or releases a pad button from a screen's controls: queued as the button event of a pad
// that is not there, so it reaches the game as any pad's button does.
void TouchButton(int button, bool down);
