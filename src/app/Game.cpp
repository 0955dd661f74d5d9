#include "app/Game.h"

#include "core/Platform.h"
#include "world/Key.h"
#include "world/LevelLoader.h"
#include "world/Map.h"

#include <cmath>

namespace {

constexpr float mouseTurn = 0.002f;

} // namespace

void Game::SetUp(const std::string& mapFile, int windowWidth, int windowHeight)
{
    registry.LoadModels();
    map = LoadLevel(mapFile, registry);
    camera.emplace();
    player.emplace(&*camera, map.get(), platform);
    // Lying keys bob with the game's clock.
    for (Key* key : map->keys) {
        key->platform = &platform;
    }
    map->AddObject(&*player);
    renderer.LoadTextures("stone_wall.bmp", "stone_floor.bmp");
    renderer.SetUpBuffers(registry.LoadedModels(), registry.TotalVertexCount(), "textured-Vertex.glsl",
                          "textured-Fragment.glsl");
    renderer.SetWindowSize(windowWidth, windowHeight);
    SetDrawMode(DrawModeFromEnvironment());
}

void Game::SetDrawMode(DrawMode mode)
{
    if (mode == DrawMode::All) {
        culling.reset();
    } else {
        culling.emplace(*map, mode);
    }
}

void Game::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        HandleKeyDown(event.key.keysym.sym);
        break;
    case SDL_KEYUP:
        HandleKeyUp(event.key.keysym.sym);
        break;
    case SDL_MOUSEMOTION:
        if (platform.IsRelativeMouseMode()) {
            TurnView(event.motion.xrel);
        }
        break;
    default:
        break;
    }
}

// Space jumps from the ground; left Ctrl crouches once however often the press repeats.
void Game::HandleKeyDown(SDL_Keycode key)
{
    if (key == SDLK_SPACE) {
        player->Jump();
    } else if (key == SDLK_LCTRL) {
        player->Crouch();
    }
}

// Releasing left Ctrl stands up (even without a press seen); releasing g drops the carried key.
void Game::HandleKeyUp(SDL_Keycode key)
{
    if (key == SDLK_LCTRL) {
        player->StandUp();
    } else if (key == SDLK_g) {
        player->DropKey();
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

void Game::FramePass()
{
    renderer.UseProgram();
    player->Update();
    const glm::mat4 view = camera->View();
    renderer.UploadView(view);
    renderer.UploadProjection();
    renderer.BindFrameResources();
    // The player is the last entry, so it updates a second time, after the view went up. Each object
    // is drawn right after its own update, so a win ends the frame before the goal is drawn.
    // Drawing only what can be seen, every object's logic still runs in list order; only the draws of
    // what cannot be seen are dropped.
    const size_t count = map->objects.size();
    if (!culling) {
        for (size_t i = 0; i < count; ++i) {
            UpdateAndDraw(*map->objects[i], renderer);
        }
        return;
    }
    culling->BeginFrame(*camera, view, renderer.Projection());
    for (size_t i = 0; i < count; ++i) {
        culling->UpdateAndDraw(i, *map->objects[i], renderer);
    }
    culling->EndFrame(renderer);
}

void Game::ReleaseGL()
{
    renderer.Release();
}

void Game::Destroy()
{
    // The culling looks at the map, so it goes first.
    culling.reset();
    player.reset();
    camera.reset();
    map.reset();
}
