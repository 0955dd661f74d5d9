#pragma once

#include "core/InputEvent.h"

#include <SDL2/SDL_events.h>

// The game's own event for one SDL event; events the game has no use for come out as Type::Other.
InputEvent TranslateSdlEvent(const SDL_Event& event);
