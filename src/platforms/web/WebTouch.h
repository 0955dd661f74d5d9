#pragma once

#include "session/TouchControls.h"

// The touch screen's controls of the page (web/touch.js), the same for every game of the visit.
TouchControls& PageTouch();
