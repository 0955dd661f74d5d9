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
    // Still muted and still throwing: the members that do both outlive the game.
    game.Destroy();
}

template <typename Action>
bool GameSession::Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (const ProcessExit& ended) {
        endStatus = ended.status;
        endMessage = ended.what();
        return false;
    }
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
    FrameOutcome outcome = FrameOutcome::Running;
    const bool running = Guarded([&] { outcome = game.FramePass(); });
    ++frames;
    if (!running) {
        return PlayOutcome::Ended;
    }
    return outcome == FrameOutcome::Won ? PlayOutcome::Won : PlayOutcome::Running;
}

uint32_t GameSession::Ticks() const
{
    return static_cast<uint32_t>(frames * 1000 / framesPerSecond);
}
