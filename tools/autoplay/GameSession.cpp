#include "GameSession.h"

#include "core/Fatal.h"
#include "support/RecordingGL.h"
#include "support/ScriptedPlatform.h"
#include "world/Map.h"

#include <SDL2/SDL_events.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const congratulation = "Congratulations! You successfully completed the maze!\n";

// The game asking to end the process, turned into an exception so the session outlives it.
struct GameEnded {
    int status;
    std::string message;
};

[[noreturn]] void ThrowGameEnded(int status, const std::string& message)
{
    throw GameEnded{status, message};
}

} // namespace

GameSession::GameSession(const std::string& mapPath)
    : platform(std::make_unique<ScriptedPlatform>()), game(*platform)
{
    // The game prints its set-up (shader sources, model counts, map rows) and its end: not ours to show.
    std::fflush(stdout);
    savedStdout = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    RecordingGL::Install();
    RecordingGL::SetRecording(false);
    SetEndProcessHandler(&ThrowGameEnded);
    platform->ticks = 0;
    loaded = Guarded([&] { game.SetUp(mapPath, windowWidth, windowHeight); });
}

GameSession::~GameSession()
{
    game.Destroy();
    SetEndProcessHandler(nullptr);
    std::fflush(stdout);
    if (savedStdout >= 0) {
        dup2(savedStdout, STDOUT_FILENO);
        close(savedStdout);
    }
}

template <typename Action>
bool GameSession::Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (const GameEnded& ended) {
        endStatus = ended.status;
        endMessage = ended.message;
        return false;
    }
}

void GameSession::ReleaseG()
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_g;
    game.HandleEvent(event);
}

FrameOutcome GameSession::Frame(const HeldKeys& keys)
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
    const bool running = Guarded([&] { game.FramePass(); });
    ++frames;
    if (running) {
        return FrameOutcome::Running;
    }
    return endStatus == 0 && endMessage == congratulation ? FrameOutcome::Won : FrameOutcome::Ended;
}

uint32_t GameSession::Ticks() const
{
    return static_cast<uint32_t>(frames * 1000 / framesPerSecond);
}
