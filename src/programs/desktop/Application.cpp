#include "programs/desktop/Application.h"

#include "session/CommandLine.h"
#include "programs/desktop/DisplayCheck.h"
#include "programs/desktop/EndingBox.h"
#include "session/FrameLog.h"
#include "platforms/sdl/Gamepads.h"
#include "platforms/sdl/MainLoop.h"
#include "core/Console.h"
#include "session/Game.h"
#include "platforms/sdl/SdlPlatform.h"
#include "session/SoundHost.h"
#include "core/EnvironmentFlag.h"
#include "render/GL.h"
#include "render/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

const char* const banner =
    "***************\n"
    "This is a game made by Varnick for Quellan at the University of Tessmoor.\n"
    "\n"
    "Controls:\n"
    "WASD - Player movement\n"
    "Space - Player jump\n"
    "Left ctrl - Player crouch\n"
    "g - Drop key\n"
    "Esc - Quit\n"
    "F11 - Fullscreen\n"
    "***************\n";

// Opens the one window at the chosen size, or maximized when no size was given; then the maximized size is
// written back into the two sizes.
SDL_Window* OpenWindow(const CommandLine& options, int& windowWidth, int& windowHeight)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("My OpenGL Program", 100, 100, windowWidth, windowHeight,
                                          SDL_WINDOW_OPENGL);
    if (!options.sizeGiven) {
        SDL_SetWindowResizable(window, SDL_TRUE);
        SDL_MaximizeWindow(window);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_SetWindowResizable(window, SDL_FALSE);
    }
    return window;
}

// Prints the message and ends the process with `status` at once, as every early end does: a usage error,
// a failure of the set-up or of a frame, and the win. Nothing is cleaned up. A player who sees no
// terminal gets the message in a box too, before the end.
[[noreturn]] void EndNow(int status, const std::string& message)
{
    ConsoleWrite(message);
    ShowEndingBox(status, message);
    std::exit(status);
}

} // namespace

int RunMaze(int argc, char** argv)
{
    CommandLine options;
    if (!ParseCommandLine(argc, argv, options)) {
        EndNow(1, Format("%s\n", usageText));
    }
    int windowWidth = options.width;
    int windowHeight = options.height;

    SDL_Init(SDL_INIT_VIDEO);
    // Without a display SDL may fall back to an off-screen driver: no window would ever show, so the
    // game could never be quit. Like a start-up without an OpenGL context, that ends here.
    if (!HasRealDisplay()) {
        ConsoleWrite(Format("%s", noDisplayMessage));
        SDL_Quit();
        return -1;
    }
    // Apart from the video: a system without game controllers still plays with the keyboard.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Window* window = OpenWindow(options, windowWidth, windowHeight);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_SetRelativeMouseMode(SDL_TRUE);

    if (!LoadGL(reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress))) {
        const std::string failure = Format("ERROR: Failed to initialize OpenGL context.\n");
        ConsoleWrite(failure);
        ShowEndingBox(-1, failure);
        return -1;
    }
    Renderer::PrintDriver();

    SdlPlatform platform;
    Game game(platform);
    Gamepads pads;
    game.GetControls().AddSource(pads);
    if (std::optional<Failure> failure = game.SetUp(options.mapFile, windowWidth, windowHeight)) {
        EndNow(failure->status, failure->message);
    }
    game.GetRenderer().EnableDepthTest();
    ConsoleWrite(Format("%s\n", banner));

    LoopState state;
    state.muted = EnvironmentFlag("MAZE_MUTE");
    // After the set-up and its failures: a sound that fails leaves the game silent, nothing else.
    SoundHost sound{SoundFormat{}};
    sound.StartLevel(game, state);
    FrameLog frameLog;
    Outcome outcome = Outcome::Running;
    while (outcome == Outcome::Running) {
        TurnReport turn = RunLoopTurn(window, game, pads, state, frameLog, WindowPolicy::Desktop());
        sound.AfterFrame(game, turn.events, state);
        outcome = std::move(turn.outcome);
    }
    if (const std::optional<Failure> ending = EarlyEnding(outcome)) {
        // As at any early end, nothing is cleaned up; the sound ends with the process.
        sound.Freeze();
        EndNow(ending->status, ending->message);
    }
    sound.Close();

    game.ReleaseGL();
    SDL_GL_DeleteContext(context);
    SDL_Quit();
    game.Destroy();
    return 0;
}
