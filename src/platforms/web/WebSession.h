#pragma once

#include "session/FrameLog.h"
#include "session/Game.h"
#include "session/LoopTurn.h"
#include "session/SoundHost.h"
#include "session/UpdatePacer.h"
#include "platforms/sdl/WindowEvents.h"
#include "render/OffscreenFrame.h"
#include "platforms/sdl/Gamepads.h"
#include "platforms/web/WebPlatform.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The game in a browser page: one window on the page's canvas with its WebGL2 context for the whole visit,
// and one game at a time in it. The browser owns the loop and calls Tick once per animation frame, which
// runs the updates the browser's clock calls for (60 a second); the page asks for a map with Open, and
// the next tick starts a game on it. Frames are drawn aside and shown whole: a frame that ran no update,
// or stopped at the goal, leaves the last picture on the canvas.
class WebSession {
public:
    // Opens the window and the context; the first game, on `firstMap`, starts at the first tick.
    explicit WebSession(const std::string& firstMap);

    // Asks for a new game on the map file at `path` (a shipped maze, or a file the page wrote).
    void Open(const std::string& path);
    // One pass of the browser's loop: starts an asked-for game, or runs a frame of the one playing.
    void Tick();
    // While paused (the page's mouse is free) the game runs no update and takes no input; its first
    // frame is still shown.
    void SetPaused(bool paused) { this->paused = paused; }
    // The player of the game playing, as JSON: {"eye": [x, y, z] (the eye's world position, z up),
    // "carrying": the letter of the key carried, or "", "ticks": the game's clock}; "null" while no game
    // plays.
    std::string PlayerState() const;
    // The next game started is recorded through its input stream, or plays the last recording back in
    // place of the devices, one recorded turn to the browser's frame; a played-back game is watched, so
    // it does not wait for the mouse. For the tests, and what replays will build on.
    void RecordNextGame() { nextTap = Tap::Record; }
    void ReplayNextGame() { nextTap = Tap::Replay; }
    // The trace of the game started last (recorded or played back; none otherwise), as JSON: its turns
    // and updates, a digest of the player's place, heading and carried key and of what happened after
    // every turn, the turns recorded, and whether a playback took exactly what was recorded.
    std::string Trace() const;
private:
    enum class Phase { Idle, Starting, Playing };
    enum class Tap { None, Record, Replay };
    // Where a game's trace stands: FNV-1a over the bytes of every turn's outcome.
    struct TraceSum {
        long turns = 0;
        long updates = 0;
        uint64_t digest = 14695981039346656037ull;
    };

    void StartGame(const std::string& path);
    // The game stops: `message` goes to the page's console and the page shows it, as a win for status 0
    // and as the failure that stopped the game otherwise. Another game may start later.
    void EndGame(int status, const std::string& message);
    void ReleaseGame();
    // The canvas's pixels follow the page's size and the screen's pixel ratio; the game's view follows
    // the canvas, and the picture on it stays until the next frame is drawn.
    void FollowCanvasSize();
    // A tick in which the game runs no update: the queue is emptied for the pads alone.
    void DrainEvents();
    // One turn of the game playing: from the devices, or from the recording played back.
    TurnReport RunTurn(double now, int& updates);
    // Adds what the turn came to to the game's trace.
    void NoteTurn(const TurnReport& turn);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool hasGL = false;
    WebPlatform platform;
    std::unique_ptr<Gamepads> pads;  // opened once SDL is, for the whole visit
    std::unique_ptr<Game> game;
    LoopState loop;
    std::unique_ptr<SoundHost> sound;  // opened after the first game's set-up, for the whole visit
    FrameLog frameLog;
    Phase phase = Phase::Idle;
    bool firstFrameShown = false;
    bool paused = false;
    UpdatePacer pacer;
    OffscreenFrame offscreen;
    std::optional<std::string> asked;
    int width = 0;
    int height = 0;
    Tap nextTap = Tap::None;
    Tap tap = Tap::None;
    InputRecording recording;
    TraceSum trace;
};
