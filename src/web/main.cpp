#include "app/CommandLine.h"
#include "core/Console.h"
#include "core/Fatal.h"
#include "web/WebPage.h"
#include "web/WebSession.h"

#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>

#include <string>

// The game in a browser page (web/page.js around it). The page hands the map over the command line
// (-m, from ?map=) and later through maze_open; the browser's animation frames run the game.

namespace {

WebSession* session = nullptr;
uintptr_t tickStack = 0;  // the stack pointer as each frame of the browser's loop begins

// clang-format off
// Gives the stack back down to where the frame began and returns to the browser's loop: the frames on top
// never return, and without this their stack space would stay taken for the rest of the visit.
EM_JS(void, AbandonFrame, (uintptr_t stack), {
    if (stack) stackRestore(stack);
    throw 'unwind';
});
// clang-format on

// A fatal error, or a win that ends the game from inside a frame: the page shows it and the game stops.
// What was on the stack is abandoned: the browser's loop goes on and the page can open another map.
[[noreturn]] void EndInPage(int status, const std::string& message)
{
    if (session != nullptr) {
        session->EndGame(status, message);
    }
    AbandonFrame(tickStack);
    __builtin_unreachable();
}

void Tick()
{
    tickStack = emscripten_stack_get_current();
    session->Tick();
}

} // namespace

// Called by the page: plays the map file at `path` from the next frame on.
extern "C" EMSCRIPTEN_KEEPALIVE void maze_open(const char* path)
{
    if (session != nullptr && path != nullptr) {
        session->Open(path);
    }
}

int main(int argc, char** argv)
{
    SetConsoleSink([](std::string_view text) { PageConsole(text); });
    SetEndProcessHandler(EndInPage);
    CommandLine options;
    if (!ParseCommandLine(argc, argv, options)) {
        ConsoleWrite(std::string(usageText) + "\n");
    }
    session = new WebSession(options.mapFile);
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}
