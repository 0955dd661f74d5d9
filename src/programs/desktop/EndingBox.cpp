#include "programs/desktop/EndingBox.h"

#include "programs/desktop/EndOnTermination.h"

#include "core/Console.h"

#include <SDL2/SDL.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include "core/EnvironmentFlag.h"
#endif

namespace {

#ifdef _WIN32

bool DecideReachesTerminal()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD mode = 0;
    if (!GetConsoleMode(output, &mode)) {
        return true;
    }
    // A console that only this process is attached to was made for it, and closes when it ends.
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) != 1;
}

#else

bool DecideReachesTerminal()
{
    return !EnvironmentFlag("MAZE_NO_TERMINAL") || isatty(STDOUT_FILENO);
}

#endif

// The message without its final line breaks, which a box would show as empty lines.
std::string BoxText(const std::string& message)
{
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

} // namespace

bool OutputReachesTerminal()
{
    static const bool reaches = DecideReachesTerminal();
    return reaches;
}

bool OutputReachesTerminalNow()
{
    return DecideReachesTerminal();
}

void ShowEndingBox(int status, const std::string& message)
{
    if (OutputReachesTerminal()) {
        return;
    }
    // Over the game's window when there is one, so that it is not hidden behind it. SDL gives the mouse
    // back for the box.
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    const Uint32 kind = status == 0 ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR;
    const EndOnTermination stoppable(status);
    if (SDL_ShowSimpleMessageBox(kind, "Maze", BoxText(message).c_str(), window) != 0) {
        DiagnosticWrite(Format("maze: no message box: %s\n", SDL_GetError()));
    }
}
