#pragma once

#include "core/InputEvent.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

// The game's own event for one SDL event; events the game has no use for come out as Type::Other. A pad's
// buttons come out as the keys they stand in for, so they act exactly as those keys do.
InputEvent TranslateSdlEvent(const SDL_Event& event);

// Presses (`down`) or releases a pad button from a screen's controls: queued as the button event of a pad
// that is not there, so it reaches the game as any pad's button does.
void TouchButton(int button, bool down);
