#include "session/Game.h"

#include "assets/DataFiles.h"
#include "core/Platform.h"
#include "world/Key.h"
#include "world/LevelBuilder.h"
#include "world/LevelLoader.h"
#include "world/Map.h"

#include <cmath>
#include <system_error>
#include <utility>

namespace {

constexpr float mouseTurn = 0.002f;

} // namespace

std::optional<Failure> Game::SetUp(const std::string& mapFile, int windowWidth, int windowHeight)
{
    if (std::optional<Failure> failure = registry.LoadModels()) {
        return failure;
    }
    Result<std::unique_ptr<Map>> level = LoadLevel(mapFile, registry, levelThreads);
    if (!level) {
        return level.Error();
    }
    map = std::move(*level);
    return SetUpPlay(windowWidth, windowHeight);
}

// A failure after the frames' preparation started returns at once, without waiting for it: the process
// may end right away.
std::optional<Failure> Game::SetUpPlay(int windowWidth, int windowHeight)
{
    camera.emplace();
    if (std::optional<Failure> failure = Player::CheckPlacement(&*camera, map.get())) {
        return failure;
    }
    player.emplace(&*camera, map.get(), input, &input);
    // Lying keys bob with the game's clock.
    for (Key* key : map->keys) {
        key->clock = &input;
    }
    map->AddObject(&*player);
    framesReady = PrepareFramesAside(DrawModeFromEnvironment());
    if (std::optional<Failure> failure = renderer.LoadTextures(wallTextureFile, floorTextureFile)) {
        return failure;
    }
    if (std::optional<Failure> failure = renderer.SetUpBuffers(registry.LoadedModels(), registry.TotalVertexCount(),
                                                               vertexShaderFile, fragmentShaderFile)) {
        return failure;
    }
    renderer.SetWindowSize(windowWidth, windowHeight);
    if (framesReady.valid()) {
        framesReady.get();
    }
    return std::nullopt;
}

// The player's solid grid and the culling read only the finished level and say nothing, so on a large
// maze they are worked out while the textures and shaders load, which keep one thread busy. Whatever the
// set-up does meanwhile must leave the level and the player alone. Where no second thread can start, or
// the level is built on one, they are made here.
std::future<void> Game::PrepareFramesAside(DrawMode mode)
{
    auto prepare = [this, mode] {
        player->SortSolids();
        SetDrawMode(mode);
    };
    if (levelThreads > 1) {
        try {
            return std::async(std::launch::async, prepare);
        } catch (const std::system_error&) {
        }
    }
    prepare();
    return {};
}

void Game::SetDrawMode(DrawMode mode)
{
    if (mode == DrawMode::All) {
        culling.reset();
    } else {
        culling.emplace(*map, mode);
    }
}

// A crouch repeated crouches once; a stand without a crouch seen still raises the eye.
void Game::Act(const Action& action)
{
    input.Note(action);
    switch (action.kind) {
    case Action::Jump: player->Jump(); break;
    case Action::Crouch: player->Crouch(); break;
    case Action::Stand: player->StandUp(); break;
    case Action::Drop: player->DropKey(); break;
    case Action::Turn: TurnView(action.pixels); break;
    case Action::Mute:
    case Action::Fullscreen:
    case Action::Quit: break;
    }
}

// Turns the view about the eye's up axis: mouse to the right turns right. The view never pitches.
void Game::TurnView(int xrel)
{
    const float yaw = static_cast<float>(-xrel) * mouseTurn;
    if (std::fabs(yaw) > 0.00001f) {
        camera->eye->Rotate(yaw, camera->up->LocalPosition());
    }
}

void Game::SetCommandSource(CommandSource* source)
{
    input.SetHeld(source != nullptr ? *source : controls);
}

FrameReport Game::FramePass(bool drawn)
{
    input.UpdateBegins();
    return RunFramePass({*map, *player, *camera, renderer, culling ? &*culling : nullptr, drawn});
}

void Game::ReleaseGL()
{
    renderer.Release();
}

void Game::Destroy()
{
    if (framesReady.valid()) {
        framesReady.wait();
    }
    // The culling looks at the map, so it goes first.
    culling.reset();
    player.reset();
    camera.reset();
    map.reset();
}
