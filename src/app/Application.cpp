#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/FrameLog.h"
#include "core/Fatal.h"
#include "core/Format.h"
#include "app/Game.h"
#include "app/SdlPlatform.h"
#include "app/WindowEvents.h"
#include "render/GL.h"
#include "render/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdio>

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

// Runs frames until a quit is requested; the frame in which it arrives is still drawn and shown.
void RunLoop(SDL_Window* window, Game& game)
{
    LoopState state;
    FrameLog frameLog;
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            HandleWindowEvent(event, state, window);
            game.HandleEvent(event);
        }
        game.GetRenderer().ClearFrame();
        game.FramePass();
        SDL_GL_SwapWindow(window);
        frameLog.FrameShown();
        if (state.quitRequested) {
            return;
        }
    }
}

} // namespace

int RunMaze(int argc, char** argv)
{
    CommandLine options;
    if (!ParseCommandLine(argc, argv, options)) {
        EndProcess(1, Format("%s\n", usageText));
    }
    int windowWidth = options.width;
    int windowHeight = options.height;

    SDL_Init(SDL_INIT_VIDEO);
    // Without a display SDL may fall back to an off-screen driver: no window would ever show, so the
    // game could never be quit. Like a start-up without an OpenGL context, that ends here.
    if (!HasRealDisplay()) {
        std::printf("%s", noDisplayMessage);
        std::fflush(stdout);
        SDL_Quit();
        return -1;
    }
    SDL_Window* window = OpenWindow(options, windowWidth, windowHeight);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_SetRelativeMouseMode(SDL_TRUE);

    if (!LoadGL(reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress))) {
        std::printf("ERROR: Failed to initialize OpenGL context.\n");
        std::fflush(stdout);
        return -1;
    }
    Renderer::PrintDriver();

    SdlPlatform platform;
    Game game(platform);
    game.SetUp(options.mapFile, windowWidth, windowHeight);
    game.GetRenderer().EnableDepthTest();
    std::printf("%s\n", banner);
    std::fflush(stdout);

    RunLoop(window, game);

    game.ReleaseGL();
    SDL_GL_DeleteContext(context);
    SDL_Quit();
    game.Destroy();
    std::fflush(stdout);
    return 0;
}
