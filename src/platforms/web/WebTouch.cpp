#include "platforms/web/WebTouch.h"

#include "platforms/sdl/SdlInput.h"

#include <emscripten/emscripten.h>

// What web/touch.js calls as the player's fingers move.

TouchControls& PageTouch()
{
    static TouchControls touch;
    return touch;
}

// The stick held at (x, y), each -1..1 of its reach with y downwards; (0, 0) lets it go.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_stick(float x, float y)
{
    PageTouch().HoldStick(x, y);
}

// A drag of `pixels` (CSS pixels, to the right positive) across the view turns it.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_drag(float pixels)
{
    PageTouch().Drag(pixels);
}

// A pad's button, by SDL's number for it, pressed (down non-zero) or let go on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_button(int button, int down)
{
    TouchButton(button, down != 0);
}

// Every finger lifted at once, as when the browser cancels the touches.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_release()
{
    PageTouch().Release();
}
