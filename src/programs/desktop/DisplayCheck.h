#pragma once

// Whether the windowing library came up on a display a player can see. Without a display it may fall
// back to an off-screen driver on its own; the game would then run with no window, unable to be quit.
// `chosenDriver` is the driver the user asked for (SDL_VIDEODRIVER, null when unset): a driver asked for
// is always taken as meant. `currentDriver` is the driver in use, null when none came up.
bool IsRealDisplay(const char* chosenDriver, const char* currentDriver);

// IsRealDisplay for this process, asked after the windowing library's video start-up.
bool HasRealDisplay();

// The line printed when there is no display to open the window on.
extern const char* const noDisplayMessage;
