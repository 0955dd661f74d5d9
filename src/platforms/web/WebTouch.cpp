#include "platforms/web/WebTouch.h"

#include "platforms/sdl/SdlInput.h"

#include <SDL2/SDL_gamecontroller.h>
#include <emscripten/emscripten.h>

#include <array>
#include <cstring>
#include <optional>
#include <utility>

// What web/touch.js calls as the player's fingers move.

namespace {

// The touch buttons by the name the page gives them, as the pad buttons they press: A jumps, B crouches
// while held, X drops the key.
constexpr std::array<std::pair<const char*, int>, 3> touchButtons{{
    {"jump", SDL_CONTROLLER_BUTTON_A},
    {"crouch", SDL_CONTROLLER_BUTTON_B},
    {"drop", SDL_CONTROLLER_BUTTON_X},
}};

std::optional<int> TouchButtonFor(const char* name)
{
    for (const auto& [buttonName, button] : touchButtons) {
        if (name != nullptr && std::strcmp(name, buttonName) == 0) {
            return button;
        }
    }
    return std::nullopt;
}

} // namespace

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

// A touch button, by what it does ("jump", "crouch" or "drop"), pressed (down non-zero) or let go on the
// screen. The page names the button; which pad button stands for it is the game's business alone. A name
// the game does not know does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_button(const char* name, int down)
{
    if (const std::optional<int> button = TouchButtonFor(name)) {
        TouchButton(*button, down != 0);
    }
}

// Every finger lifted at once, as when the browser cancels the touches.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_touch_release()
{
    PageTouch().Release();
}
