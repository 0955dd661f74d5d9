#include "platforms/web/WebSession.h"

#include "platforms/sdl/MainLoop.h"
#include "assets/GameRules.h"
#include "core/Console.h"
#include "render/GL.h"
#include "render/Renderer.h"
#include "platforms/web/WebPage.h"
#include "platforms/web/WebTouch.h"
#include "world/Key.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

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

// The most canvas pixels to a CSS pixel, and in all (about 2560 x 1440): a sharp picture on a phone's
// screen, but no more pixels than a large screen's picture is worth drawing.
constexpr double maxPixelRatio = 2.0;
constexpr double maxPixels = 3.7e6;

// The canvas on the page, in CSS pixels.
void CanvasCssSize(double& width, double& height)
{
    emscripten_get_element_css_size("#canvas", &width, &height);
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
}

// The canvas's size in pixels: its size on the page at the screen's pixel ratio, within the limits.
void CanvasPixels(int& width, int& height)
{
    double cssWidth = 0;
    double cssHeight = 0;
    CanvasCssSize(cssWidth, cssHeight);
    double ratio = std::min(emscripten_get_device_pixel_ratio(), maxPixelRatio);
    const double pixels = cssWidth * cssHeight * ratio * ratio;
    if (pixels > maxPixels) {
        ratio = std::max(ratio * std::sqrt(maxPixels / pixels), std::min(ratio, 1.0));
    }
    // Cut as SDL cuts, so that both agree where there is no limit to apply.
    width = std::max(1, static_cast<int>(cssWidth * ratio));
    height = std::max(1, static_cast<int>(cssHeight * ratio));
}

} // namespace

WebSession::WebSession(const std::string& firstMap) : asked(firstMap)
{
    // The game hears the keyboard on its canvas alone (SDL would listen on the whole window and cancel
    // the browser's Tab, arrows, function keys and Ctrl combinations everywhere): the page's controls,
    // its editor and the browser keep their keys. Read when the window is made.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    SDL_Init(SDL_INIT_VIDEO);
    // Apart from the video: a browser without gamepads still plays with the keyboard and the touch screen.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads = std::make_unique<Gamepads>();
    // Fingers have controls of their own (web/touch.js): they must not act as a mouse too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetEventFilter(KeepEvent, nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    double cssWidth = 0;
    double cssHeight = 0;
    CanvasCssSize(cssWidth, cssHeight);
    // Resizable: SDL follows the page's style, keeping its window in CSS pixels (the mouse's moves are
    // scaled by it) and the canvas at the screen's pixel ratio, which FollowCanvasSize then limits.
    window = SDL_CreateWindow("maze", 0, 0, static_cast<int>(cssWidth), static_cast<int>(cssHeight),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = SDL_GL_CreateContext(window);
    // No relative mode: SDL would ask for the pointer lock, which the browser grants at the next key
    // pressed. The page asks at a click; SDL reports the mouse's moves as relative while it is locked.
    // Without WebGL2 there is no context, and no game can start.
    hasGL = context != nullptr && LoadGL(nullptr);
    if (!hasGL) {
        ConsoleWrite("ERROR: Failed to initialize OpenGL context.\n");
        asked.reset();
        PageShowState(PageState::Failed, noWebGLMessage);
        return;
    }
    Renderer::PrintDriver();
    FollowCanvasSize();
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
    if (hasGL) {
        FollowCanvasSize();
    }
    const double now = emscripten_get_now();
    if (phase != Phase::Playing || (paused && firstFrameShown && tap != Tap::Replay)) {
        DrainEvents();
        pacer.Resume(now);
        return;
    }
    int updates = 0;
    const TurnReport turn = RunTurn(now, updates);
    sound->AfterFrame(*game, turn.events, loop);
    const Outcome& outcome = turn.outcome;
    if (outcome == Outcome::Failed) {
        EndGame(outcome.failure->status, outcome.failure->message);
        return;
    }
    if (updates == 0) {
        return;
    }
    if (outcome != Outcome::Won) {
        offscreen.Show(width, height);
    }
    if (!firstFrameShown) {
        firstFrameShown = true;
        PageShowState(PageState::Playing);
    }
    if (outcome == Outcome::Won) {
        EndGame(0, GameRules::winMessage);
    }
}

void WebSession::StartGame(const std::string& path)
{
    ReleaseGame();
    PageShowState(PageState::Loading);
    // Threads in a browser need cross-origin isolation headers that a plain file host does not send.
    game = std::make_unique<Game>(platform, 1);
    game->GetControls().AddSource(*pads);
    game->GetControls().AddSource(PageTouch());
    PageTouch().DropDrags();
    const bool muted = loop.muted;
    loop = LoopState{};
    loop.muted = muted;
    firstFrameShown = false;
    phase = Phase::Starting;
    platform.StartClock();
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
    tap = std::exchange(nextTap, Tap::None);
    trace = {};
    if (tap == Tap::Record) {
        recording.clear();
        game->Input().Record(&recording);
    } else if (tap == Tap::Replay) {
        game->Input().Play(&recording);
    }
    phase = Phase::Playing;
    pacer.Start(emscripten_get_now());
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
    int wide = 0;
    int high = 0;
    CanvasPixels(wide, high);
    int canvasWide = 0;
    int canvasHigh = 0;
    emscripten_get_canvas_element_size("#canvas", &canvasWide, &canvasHigh);
    if (wide == width && high == height && wide == canvasWide && high == canvasHigh) {
        return;
    }
    // A canvas given a new size is emptied: the last frame goes back on it, stretched, until the next.
    if (wide != canvasWide || high != canvasHigh) {
        emscripten_set_canvas_element_size("#canvas", wide, high);
    }
    offscreen.Show(wide, high);
    width = wide;
    height = high;
    offscreen.Resize(width, height);
    if (game) {
        game->GetRenderer().ResizeDrawingArea(width, height);
    }
}

std::string WebSession::PlayerState() const
{
    if (!game || phase != Phase::Playing) {
        return "null";
    }
    const glm::vec3 eye = game->GetCamera().eye->WorldPosition();
    const Key* key = game->GetPlayer().carriedKey;
    const std::string carrying = key != nullptr ? std::string(1, key->letter) : "";
    char text[200];
    std::snprintf(text, sizeof text, "{\"eye\":[%.5f,%.5f,%.5f],\"carrying\":\"%s\",\"ticks\":%u}", eye.x, eye.y,
                  eye.z, carrying.c_str(), static_cast<unsigned>(pacer.GameTicks()));
    return text;
}

// Pads still come and go between games and while paused; a drag then turns nothing, not even the next
// game's first update.
void WebSession::DrainEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        pads->HandleSdlEvent(event);
    }
    PageTouch().DropDrags();
}

TurnReport WebSession::RunTurn(double now, int& updates)
{
    TurnReport turn;
    if (tap == Tap::Replay) {
        // The devices have no say in a game played back.
        DrainEvents();
        turn = ReplayTurn(*game, loop);
        updates = game->Input().Played().updates;
    } else {
        updates = pacer.UpdatesDue(now);
        turn = RunLoopTurn(window, *game, *pads, loop, frameLog, WindowPolicy::Page(), updates);
    }
    // Only a game recorded or played back is traced: the hash is no work for every frame of play.
    if (tap != Tap::None) {
        NoteTurn(turn);
    }
    return turn;
}

void WebSession::NoteTurn(const TurnReport& turn)
{
    auto add = [this](const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            trace.digest = (trace.digest ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
        }
    };
    ++trace.turns;
    trace.updates += turn.updates;
    const glm::vec3 eye = game->GetCamera().eye->WorldPosition();
    const glm::vec3 target = game->GetCamera().target->WorldPosition();
    const Key* key = game->GetPlayer().carriedKey;
    const char carried = key != nullptr ? key->letter : 0;
    const int outcome = static_cast<int>(turn.outcome.kind);
    add(&turn.updates, sizeof turn.updates);
    add(&eye, sizeof eye);
    add(&target, sizeof target);
    add(&carried, sizeof carried);
    add(&outcome, sizeof outcome);
    for (const FrameEvent& event : turn.events) {
        const int kind = static_cast<int>(event.kind);
        add(&kind, sizeof kind);
        add(&event.where, sizeof event.where);
        add(&event.letter, sizeof event.letter);
        add(&event.amount, sizeof event.amount);
    }
}

std::string WebSession::Trace() const
{
    const bool followed = game && tap == Tap::Replay ? game->Input().PlaybackFollowed() : true;
    char text[200];
    std::snprintf(text, sizeof text, "{\"turns\":%ld,\"updates\":%ld,\"digest\":\"%016llx\",\"recorded\":%zu,"
                  "\"followed\":%s}", trace.turns, trace.updates, static_cast<unsigned long long>(trace.digest),
                  recording.size(), followed ? "true" : "false");
    return text;
}
