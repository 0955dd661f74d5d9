#include "web/WebSession.h"

#include "app/MainLoop.h"
#include "assets/GameRules.h"
#include "core/Console.h"
#include "render/GL.h"
#include "render/Renderer.h"
#include "web/WebPage.h"
#include "web/WebTouch.h"

#include <emscripten/html5.h>

namespace {

const char* const noWebGLMessage = "This browser gives the page no WebGL2, which the game draws with.";

// In a browser, Escape gives the mouse back and F11 is the browser's fullscreen. Dropped here, SDL leaves
// those keys' default actions to the browser (a key SDL takes in, it keeps from the page); the loop's
// window policy for the page does nothing with them either way.
int KeepEvent(void*, SDL_Event* event)
{
    if (event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) {
        const SDL_Keycode key = event->key.keysym.sym;
        return key == SDLK_ESCAPE || key == SDLK_F11 ? 0 : 1;
    }
    return 1;
}

// The page's canvas, in CSS pixels.
void CanvasSize(int& width, int& height)
{
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    width = cssWidth >= 1 ? static_cast<int>(cssWidth) : 1;
    height = cssHeight >= 1 ? static_cast<int>(cssHeight) : 1;
}

} // namespace

WebSession::WebSession(const std::string& firstMap) : asked(firstMap)
{
    SDL_Init(SDL_INIT_VIDEO);
    // Apart from the video: a browser without gamepads still plays with the keyboard and the touch screen.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Fingers have controls of their own (web/touch.js): they must not act as a mouse too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetEventFilter(KeepEvent, nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    CanvasSize(width, height);
    // Resizable: SDL then sizes the canvas from the page's style, and follows it.
    window = SDL_CreateWindow("maze", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    context = SDL_GL_CreateContext(window);
    SDL_SetRelativeMouseMode(SDL_TRUE);
    // Without WebGL2 there is no context, and no game can start.
    hasGL = context != nullptr && LoadGL(nullptr);
    if (!hasGL) {
        ConsoleWrite("ERROR: Failed to initialize OpenGL context.\n");
        asked.reset();
        PageShowState(PageState::Failed, noWebGLMessage);
        return;
    }
    Renderer::PrintDriver();
}

void WebSession::Open(const std::string& path)
{
    if (!hasGL) {
        PageShowState(PageState::Failed, noWebGLMessage);
        return;
    }
    asked = path;
}

void WebSession::Tick()
{
    if (asked) {
        const std::string path = *asked;
        asked.reset();
        StartGame(path);
    }
    if (phase != Phase::Playing) {
        DrainEvents();
        return;
    }
    FollowCanvasSize();
    const LoopTurn turn = RunOneFrame(window, *game, loop, frameLog, WindowPolicy::Page());
    sound->AfterFrame(*game, turn.events, loop);
    const LoopStep& step = turn.step;
    if (step == LoopStep::Failed) {
        EndGame(step.failure->status, step.failure->message);
        return;
    }
    if (!firstFrameShown) {
        firstFrameShown = true;
        PageShowState(PageState::Playing);
    }
    if (step == LoopStep::Won) {
        EndGame(0, GameRules::winMessage);
    }
}

void WebSession::StartGame(const std::string& path)
{
    ReleaseGame();
    PageShowState(PageState::Loading);
    // Threads in a browser need cross-origin isolation headers that a plain file host does not send.
    game = std::make_unique<Game>(platform, 1);
    game->GetControls().AddSource(PageTouch());
    const bool muted = loop.muted;
    loop = LoopState{};
    loop.muted = muted;
    firstFrameShown = false;
    phase = Phase::Starting;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width < 1 || height < 1) {
        CanvasSize(width, height);
    }
    if (std::optional<Failure> failure = game->SetUp(path, width, height)) {
        EndGame(failure->status, failure->message);
        return;
    }
    game->GetRenderer().ResizeDrawingArea(width, height);
    game->GetRenderer().EnableDepthTest();
    // The browser lets the sound be heard from the first click or key on the page.
    if (!sound) {
        sound = std::make_unique<SoundHost>(SoundFormat{44100, 1024});
    }
    sound->StartLevel(*game, loop);
    phase = Phase::Playing;
}

void WebSession::EndGame(int status, const std::string& message)
{
    ConsoleWrite(message);
    phase = Phase::Idle;
    if (sound && status != 0) {
        sound->EndLevel();
    }
    PageShowState(status == 0 ? PageState::Won : PageState::Failed, message);
}

// A game may have stopped half-way through its set-up: what it holds is released as far as it got.
void WebSession::ReleaseGame()
{
    if (!game) {
        return;
    }
    if (sound) {
        sound->EndLevel();
    }
    game->ReleaseGL();
    game->GetRenderer().ReleaseTextures();
    game->Destroy();
    game.reset();
    phase = Phase::Idle;
}

void WebSession::FollowCanvasSize()
{
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    if (drawableWidth < 1 || drawableHeight < 1 || (drawableWidth == width && drawableHeight == height)) {
        return;
    }
    width = drawableWidth;
    height = drawableHeight;
    game->GetRenderer().ResizeDrawingArea(width, height);
}

void WebSession::DrainEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}
