#include "GameSession.h"

#include "session/CommandLine.h"
#include "platforms/headless/HeadlessGL.h"
#include "platforms/headless/ScriptedPlatform.h"
#include "world/Map.h"

GameSession::GameSession(const std::string& mapPath)
    : platform(std::make_unique<ScriptedPlatform>()), game(*platform)
{
    HeadlessGL::Install();
    HeadlessGL::SetRecording(false);
    platform->ticks = 0;
    const CommandLine defaults;  // the drawing size: the game's default window, as with no options given
    const std::optional<Failure> failure = game.SetUp(mapPath, defaults.width, defaults.height);
    loaded = !failure;
    if (failure) {
        endMessage = failure->message;
    } else {
        game.SetCommandSource(&frameCommand);
    }
}

GameSession::~GameSession()
{
    // Still muted: the console's member outlives the game.
    game.Destroy();
}

void GameSession::ReleaseG()
{
    game.HandleEvent(InputEvent::KeyUp(InputEvent::Key::G));
}

PlayOutcome GameSession::Frame(const PlayerCommand& command)
{
    frameCommand.command = command;
    platform->ticks = Ticks();
    const FrameOutcome outcome = game.FramePass().outcome;
    ++frames;
    if (outcome == FrameOutcome::Failed) {
        endMessage = outcome.failure->message;
        return PlayOutcome::Ended;
    }
    return outcome == FrameOutcome::Won ? PlayOutcome::Won : PlayOutcome::Running;
}

uint32_t GameSession::Ticks() const
{
    return static_cast<uint32_t>(frames * 1000 / framesPerSecond);
}
