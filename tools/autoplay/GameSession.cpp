/*
 * Runs the game one frame at a time and keeps the frame count its clock derives from. Frame()
 * sends a command down one of two ways, as held keys through the desktop's loop turn or straight
 * to the updates through `frameCommand`, while ReplayFrame() takes its input from a recording.
 * Each of them ends in Finish(), which stores the events and closes the turn. Drop() comes before
 * the Frame() it should act in.
 */
#include "GameSession.h"

#include "session/CommandLine.h"
#include "platforms/sdl/Gamepads.h"
#include "platforms/sdl/MainLoop.h"
#include "platforms/headless/HeadlessGL.h"
#include "platforms/headless/ScriptedPlatform.h"
#include "world/Map.h"

#include <SDL2/SDL_events.h>

#include <utility>

GameSession::GameSession(const std::string& mapPath, InputPath path)
    : path(path), platform(std::make_unique<ScriptedPlatform>()), game(*platform)
{
    HeadlessGL::Install();
    HeadlessGL::SetRecording(false);
    platform->ticks = 0;
    const CommandLine defaults;  // the drawing size: the game's default window, as with no options given
    const std::optional<Failure> failure = game.SetUp(mapPath, defaults.width, defaults.height);
    loaded = !failure;
    // After a failure there is neither a command source nor `pads`, which a Desktop Frame()
    // dereferences, so callers check Loaded() first.
    if (failure) {
        endMessage = failure->message;
    } else if (path == InputPath::Direct) {
        game.SetCommandSource(&frameCommand);
    } else {
        pads = std::make_unique<Gamepads>();
    }
}

GameSession::~GameSession()
{
    // Still muted: the console's member outlives the game.
    game.Destroy();
}

void GameSession::OpenTurn()
{
    if (!turnOpen) {
        game.Input().BeginTurn();
        turnOpen = true;
    }
}

void GameSession::Drop()
{
    if (path == InputPath::Desktop) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        event.key.keysym.sym = SDLK_g;
        SDL_PushEvent(&event);
        return;
    }
    // Opens the turn early so the drop lands in the same turn as the next Frame(), whose own
    // OpenTurn() then does nothing.
    OpenTurn();
    game.Act(Action::Drop);
}

Outcome GameSession::Frame(const PlayerCommand& command)
{
    platform->ticks = Ticks();
    if (path == InputPath::Desktop) {
        HoldKeysFor(command);
        TurnReport turn = RunLoopTurn(nullptr, game, *pads, loop, frameLog, WindowPolicy::Desktop());
        return Finish(std::move(turn.outcome), std::move(turn.events));
    }
    OpenTurn();
    frameCommand.command = command;
    TurnReport turn = RunUpdates(game, 1);
    return Finish(std::move(turn.outcome), std::move(turn.events));
}

Outcome GameSession::ReplayFrame()
{
    TurnReport turn = ReplayTurn(game, loop);
    return Finish(std::move(turn.outcome), std::move(turn.events));
}

Outcome GameSession::Finish(Outcome outcome, FrameEvents frameEvents)
{
    turnOpen = false;
    events = std::move(frameEvents);
    ++frames;
    if (outcome == Outcome::Failed) {
        endMessage = outcome.failure->message;
    }
    // Called last, so the follower already sees this frame's events and a count that includes it.
    if (afterFrame) {
        afterFrame();
    }
    return outcome;
}

void GameSession::HoldKeysFor(const PlayerCommand& command)
{
    auto hold = [this](GameKey positive, GameKey negative, float amount) {
        // Both keys are let go first, or last frame's key would stay down when the direction flips
        // or stops. Only the sign of `amount` counts.
        platform->Release(positive);
        platform->Release(negative);
        if (amount > 0.0f) platform->Hold(positive);
        if (amount < 0.0f) platform->Hold(negative);
    };
    hold(GameKey::W, GameKey::S, command.walk);
    hold(GameKey::D, GameKey::A, command.step);
    hold(GameKey::Left, GameKey::Right, command.turn);
}

uint32_t GameSession::Ticks() const
{
    // Worked out from the total, so rounding never adds up: frames 1, 2 and 3 give 16, 33 and 50
    // ms.
    return static_cast<uint32_t>(frames * 1000 / framesPerSecond);
}
