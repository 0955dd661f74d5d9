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
    renderer.UploadView(camera->View());
    renderer.UploadProjection();
    renderer.BindFrameResources();
    // The player is the last entry, so it updates a second time, after the view went up. Each object
    // is drawn right after its own update, so a win ends the frame before the goal is drawn.
    const size_t count = map->objects.size();
    for (size_t i = 0; i < count; ++i) {
        UpdateAndDraw(*map->objects[i], renderer);
    }
}

void Game::ReleaseGL()
{
    renderer.Release();
}

void Game::Destroy()
{
    player.reset();
    camera.reset();
    map.reset();
}
