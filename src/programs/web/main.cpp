#include "session/CommandLine.h"
#include "core/Console.h"
#include "platforms/web/WebPage.h"
#include "platforms/web/WebSession.h"

#include <emscripten/emscripten.h>

#include <string>

// The game in a browser page (web/page.js around it). The page hands the map over the command line
// (-m, from ?map=; without it the game plays its default map, which the page asks with maze_default_map)
// and later through maze_open, and pauses it through maze_pause; the browser's animation frames run the
// game.

namespace {

WebSession* session = nullptr;

void Tick()
{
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

// Called by the page: pauses the game (1) while the mouse is free, or lets it play on (0).
extern "C" EMSCRIPTEN_KEEPALIVE void maze_pause(int paused)
{
    if (session != nullptr) {
        session->SetPaused(paused != 0);
    }
}

// Asked by the page: the map the game plays when the page names none (the address has no ?map=).
extern "C" EMSCRIPTEN_KEEPALIVE const char* maze_default_map()
{
    static const CommandLine defaults;
    return defaults.mapFile.c_str();
}

// Asked by the tests and the curious: the player of the game playing (WebSession::PlayerState).
extern "C" EMSCRIPTEN_KEEPALIVE const char* maze_player()
{
    static std::string answer;
    answer = session != nullptr ? session->PlayerState() : "null";
    return answer.c_str();
}

// Asked by the tests: the next game is recorded (WebSession::RecordNextGame), or plays the last recording
// back (WebSession::ReplayNextGame); the trace of the game started last (WebSession::Trace).
extern "C" EMSCRIPTEN_KEEPALIVE void maze_record_next()
{
    if (session != nullptr) {
        session->RecordNextGame();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void maze_replay_next()
{
    if (session != nullptr) {
        session->ReplayNextGame();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* maze_trace()
{
    static std::string answer;
    answer = session != nullptr ? session->Trace() : "null";
    return answer.c_str();
}

int main(int argc, char** argv)
{
    SetConsoleSink([](std::string_view text) { PageConsole(text); });
    CommandLine options;
    if (!ParseCommandLine(argc, argv, options)) {
        ConsoleWrite(std::string(usageText) + "\n");
    }
    session = new WebSession(options.mapFile);
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}
