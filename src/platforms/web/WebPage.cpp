/*
 * Hands console text and the game's state to functions the page defines on Module, turning C
 * strings into JavaScript ones on the way.
 */
#include "platforms/web/WebPage.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, CallPageConsole, (const char* text, int length), {
    Module.mazeConsole(UTF8ToString(text, length));
});

EM_JS(void, CallPageState, (const char* state, const char* detail), {
    Module.mazeState(UTF8ToString(state), UTF8ToString(detail));
});
// clang-format on

const char* StateName(PageState state)
{
    switch (state) {
    case PageState::Loading: return "loading";
    case PageState::Playing: return "playing";
    case PageState::Won: return "won";
    case PageState::Failed: return "failed";
    }
    return "loading";
}

} // namespace

// A string_view need not end in a null byte, so its length goes along to bound the read.
void PageConsole(std::string_view text)
{
    CallPageConsole(text.data(), static_cast<int>(text.size()));
}

// Both pointers need to last only for this call, since the script makes its own strings from them.
void PageShowState(PageState state, const std::string& detail)
{
    CallPageState(StateName(state), detail.c_str());
}
