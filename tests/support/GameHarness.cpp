#include "support/GameHarness.h"

#include <utility>

#include "session/CommandLine.h"
#include "support/RecordingGL.h"
#include "support/ConsoleCapture.h"
#include "world/Map.h"

#include <glm/geometric.hpp>

GameHarness::GameHarness(const std::string& mapText, uint32_t ticks) : mapPath(folder.Write("map.txt", mapText))
{
    RecordingGL::Install();
    platform.ticks = ticks;
    ConsoleCapture quiet;
    const CommandLine defaults;  // the game's default window size
    setUpFailure = game.SetUp(mapPath, defaults.width, defaults.height);
}

GameHarness::~GameHarness()
{
    game.Destroy();
}

FrameOutcome GameHarness::Frame()
{
    FrameReport report = game.FramePass();
    events = std::move(report.events);
    return report.outcome;
}

glm::vec3 GameHarness::Eye()
{
    return camera().eye->WorldPosition();
}

glm::vec3 GameHarness::Heading()
{
    glm::vec3 heading = camera().target->WorldPosition() - Eye();
    heading.z = 0.0f;
    return glm::normalize(heading);
}
