/*
 * Tells a display a player can see from SDL's fallback drivers, weighing the driver asked for
 * before the one in use.
 */
#include "programs/desktop/DisplayCheck.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

const char* const noDisplayMessage = "ERROR: No display found to open the game's window on.\n";

bool IsRealDisplay(const char* chosenDriver, const char* currentDriver)
{
    // An empty variable counts as unset, so the driver in use decides.
    if (chosenDriver != nullptr && chosenDriver[0] != '\0') {
        return true;
    }
    return currentDriver != nullptr && std::strcmp(currentDriver, "offscreen") != 0 &&
           std::strcmp(currentDriver, "dummy") != 0;
}

bool HasRealDisplay()
{
    return IsRealDisplay(std::getenv("SDL_VIDEODRIVER"), SDL_GetCurrentVideoDriver());
}
