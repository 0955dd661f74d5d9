#pragma once

// The autoplayer's one contact with the game: the game's own set-up and frame pass over the stubbed-out
// OpenGL, a clock advanced one frame at a time at 60 frames a second, and the commands the keys a person
// would hold give. Nothing else in the autoplayer touches the game's input or its clock.

#include "session/Game.h"
#include "world/PlayerCommand.h"
#include "core/MutedConsole.h"

#include <cstdint>
#include <memory>
#include <string>

class Map;
class Player;
class ScriptedPlatform;

// How a frame ended.
enum class PlayOutcome {
    Running,  // the game goes on
    Won,      // the goal was touched
    Ended,    // the game stopped on a failure (see EndMessage)
};

// Hands the player the frame's command at each of its updates.
class FrameCommand final : public CommandSource {
public:
    PlayerCommand NextCommand() override { return command; }
    PlayerCommand command;
};

class GameSession {
public:
    static constexpr int framesPerSecond = 60;

    // Sets the game up on the map file at `mapPath`, from the working folder's models, images and
    // shaders, for the game's default window size; the clock starts at 0. The game's own printing is
    // swallowed: standard output goes nowhere while the session lives. When the set-up fails, Loaded()
    // answers false and EndMessage() holds the failure's message.
    explicit GameSession(const std::string& mapPath);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Loaded() const { return loaded; }
    // The message of the failure that stopped the game.
    const std::string& EndMessage() const { return endMessage; }

    // Releases g, as a person dropping the carried key.
    void ReleaseG();
    // Runs one frame in which both of the player's updates get `command`; the clock then moves on by one
    // frame.
    PlayOutcome Frame(const PlayerCommand& command);

    // Frames run so far.
    long Frames() const { return frames; }
    // The game's clock (milliseconds since start) that the next frame reads.
    uint32_t Ticks() const;

    const Map& GetMap() const { return *game.GetMap(); }
    const Player& GetPlayer() { return game.GetPlayer(); }
    Camera& GetCamera() { return game.GetCamera(); }

private:
    std::unique_ptr<ScriptedPlatform> platform;
    FrameCommand frameCommand;  // outlives the game, which reads it
    // The game prints its set-up (shader sources, model counts, map rows): not ours to show. Trap: declared
    // before `game`, so it covers its whole life, destructor included.
    MutedConsole muted;
    Game game;
    bool loaded = false;
    long frames = 0;
    std::string endMessage;
};
