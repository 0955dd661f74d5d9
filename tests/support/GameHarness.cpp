/*
 * Builds a game from a map text, then steps it one frame pass at a time. Each Frame replaces
 * `events` with that pass's report, so a test must read them before the next call.
 */
#include "support/GameHarness.h"

#include <utility>

#include "session/CommandLine.h"
#include "platforms/sdl/SdlInput.h"
#include "support/RecordingGL.h"
#include "support/ConsoleCapture.h"
#include "world/Map.h"

#include <glm/geometric.hpp>

GameHarness::GameHarness(const std::string& mapText, uint32_t ticks) : mapPath(folder.Write("map.txt", mapText))
{
    RecordingGL::Install();
    platform.ticks = ticks;
    // Lives until the constructor returns, so only set-up's console text is swallowed, not that of
    // later frames.
    ConsoleCapture quiet;
    const CommandLine defaults;  // the game's default window size
    setUpFailure = game.SetUp(mapPath, defaults.width, defaults.height);
}

GameHarness::~GameHarness()
{
    game.Destroy();
}

Outcome GameHarness::Frame()
{
    FrameReport report = game.FramePass();
    events = std::move(report.events);
    return report.outcome;
}

void GameHarness::MouseMotion(int xrel, int yrel)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    if (const std::optional<Action> action = ActionOf(event, WindowPolicy::Desktop(), platform.IsRelativeMouseMode())) {
        game.Act(*action);
    }
}

glm::vec3 GameHarness::Eye()
{
    return camera().eye->WorldPosition();
}

glm::vec3 GameHarness::Heading()
{
    glm::vec3 heading = camera().target->WorldPosition() - Eye();
    // Flattened before normalizing, so the length stays 1: (3, 4, -5) gives (0.6, 0.8, 0). The
    // view must not be vertical.
    heading.z = 0.0f;
    return glm::normalize(heading);
}
