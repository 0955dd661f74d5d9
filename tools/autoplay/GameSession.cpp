#include "GameSession.h"

#include "app/CommandLine.h"
#include "render/HeadlessGL.h"
#include "core/ScriptedPlatform.h"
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

PlayOutcome GameSession::Frame(const HeldKeys& keys)
{
    platform->ReleaseAll();
    const std::pair<bool, GameKey> bindings[] = {
        {keys.forward, GameKey::W}, {keys.back, GameKey::S},         {keys.left, GameKey::A},
        {keys.right, GameKey::D},   {keys.turnLeft, GameKey::Left}, {keys.turnRight, GameKey::Right},
    };
    for (const auto& [held, key] : bindings) {
        if (held) platform->Hold(key);
    }
    platform->ticks = Ticks();
    const FrameOutcome outcome = game.FramePass();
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
