#pragma once

// The autoplayer's one contact with the game: the game's own set-up and updates over the stubbed-out
// OpenGL, a clock advanced one frame at a time at 60 frames a second, and the commands the keys a person
// would hold give. Nothing else in the autoplayer touches the game's input or its clock. Every input goes
// through the game's input stream, which a caller may tap to record the game, or play a recording back.

#include "session/FrameLog.h"
#include "session/Game.h"
#include "session/LoopState.h"
#include "core/MutedConsole.h"
#include "core/Outcome.h"
#include "core/FrameEvent.h"
#include "world/PlayerCommand.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Gamepads;
class Map;
class Player;
class ScriptedPlatform;

// Hands the player the frame's command at each of its updates.
class FrameCommand final : public CommandSource {
public:
    PlayerCommand NextCommand() override { return command; }
    PlayerCommand command;
};

// How the autoplayer's hands reach the game: straight to the game as the command and the action, or by
// the desktop's way, as held keys on the keyboard and key events in SDL's queue, taken by the desktop's
// own loop turn (SDL's events must be started then).
enum class InputPath { Direct, Desktop };

class GameSession {
public:
    static constexpr int framesPerSecond = 60;

    // Sets the game up on the map file at `mapPath`, from the working folder's models, images and
    // shaders, for the game's default window size; the clock starts at 0. The game's own printing is
    // swallowed: standard output goes nowhere while the session lives. When the set-up fails, Loaded()
    // answers false and EndMessage() holds the failure's message.
    explicit GameSession(const std::string& mapPath, InputPath path = InputPath::Direct);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Loaded() const { return loaded; }
    // The message of the failure that stopped the game.
    const std::string& EndMessage() const { return endMessage; }

    // Drops the carried key, as a person releasing g, at the start of the next frame.
    void Drop();
    // Runs one frame in which both of the player's updates get `command`; the clock then moves on by one
    // frame. Failed keeps the failure's message in EndMessage().
    Outcome Frame(const PlayerCommand& command);
    // Runs the next frame of the recording played back through the input stream (InputStream::Play).
    Outcome ReplayFrame();

    // Frames run so far.
    long Frames() const { return frames; }
    // The game's clock (milliseconds since start) that the next frame reads.
    uint32_t Ticks() const;
    // What happened in the world during the last frame.
    const FrameEvents& LastEvents() const { return events; }

    const Map& GetMap() const { return *game.GetMap(); }
    const Player& GetPlayer() { return game.GetPlayer(); }
    Camera& GetCamera() { return game.GetCamera(); }
    InputStream& Input() { return game.Input(); }
    // Called after every frame, for a caller following the game frame by frame (a test tracing it).
    void FollowFrames(std::function<void()> follower) { afterFrame = std::move(follower); }

private:
    // Starts the next turn of the loop, unless an action already started it.
    void OpenTurn();
    // Holds on the scripted keyboard the keys that give `command`.
    void HoldKeysFor(const PlayerCommand& command);
    // Notes how a frame ended and counts it.
    Outcome Finish(Outcome outcome, FrameEvents frameEvents);

    InputPath path;
    std::unique_ptr<ScriptedPlatform> platform;
    FrameCommand frameCommand;  // outlives the game, which reads it
    // The game prints its set-up (shader sources, model counts, map rows): not ours to show. Trap: declared
    // before `game`, so it covers its whole life, destructor included.
    MutedConsole muted;
    Game game;
    LoopState loop;
    std::unique_ptr<Gamepads> pads;  // the desktop way's: none are plugged in
    FrameLog frameLog;
    bool loaded = false;
    bool turnOpen = false;
    long frames = 0;
    FrameEvents events;
    std::string endMessage;
    std::function<void()> afterFrame;
};
