#include "GameSession.h"

#include "app/Fatal.h"
#include "render/ModelRegistry.h"
#include "render/RenderState.h"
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

// Forgets what an earlier set-up in this process left: the model list and the program-wide handles.
void ResetProgramState()
{
    loadedModels.clear();
    renderState = RenderState{};
}

} // namespace

GameSession::GameSession(const std::string& mapPath) : platform(std::make_unique<ScriptedPlatform>())
{
    // The game prints its set-up (shader sources, model counts, map rows) and its end: not ours to show.
    std::fflush(stdout);
    savedStdout = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    ResetProgramState();
    RecordingGL::Install();
    RecordingGL::SetRecording(false);
    SetEndProcessHandler(&ThrowGameEnded);
    platform->ticks = 0;
    loaded = Guarded([&] { game.SetUp(mapPath); });
}

GameSession::~GameSession()
{
    Map* level = game.GetMap();
    game.Destroy();
    delete level;
    ResetProgramState();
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
    const std::pair<bool, SDL_Scancode> bindings[] = {
        {keys.forward, SDL_SCANCODE_W},      {keys.back, SDL_SCANCODE_S},       {keys.left, SDL_SCANCODE_A},
        {keys.right, SDL_SCANCODE_D},        {keys.turnLeft, SDL_SCANCODE_LEFT}, {keys.turnRight, SDL_SCANCODE_RIGHT},
    };
    for (const auto& [held, scancode] : bindings) {
        if (held) platform->Hold(scancode);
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
