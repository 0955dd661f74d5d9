#include "app/Game.h"

#include "core/Platform.h"
#include "render/RenderState.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "world/Key.h"
#include "world/LevelLoader.h"
#include "world/Map.h"

#include <cmath>

namespace {

constexpr float jumpSpeed = 0.04f;
constexpr float crouchDepth = 0.25f;
constexpr float mouseTurn = 0.002f;

} // namespace

void Game::SetUp(const std::string& mapFile)
{
    registry.LoadModels();
    map = LoadLevel(mapFile, registry);
    camera.emplace();
    player.emplace(&*camera, map.get(), platform);
    for (Key* key : map->keys) {
        key->platform = &platform;
    }
    map->AddObject(&*player);
    LoadTexture(renderState.wallTexture, "stone_wall.bmp");
    LoadTexture(renderState.floorTexture, "stone_floor.bmp");
    // The attribute layout recorded by the shader set-up lands in this vertex array and refers to the
    // buffer bound here, so both come first.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    FillVertexBuffer();
    InitShader("textured-Vertex.glsl", "textured-Fragment.glsl");
    glBindVertexArray(0);
    InitPerspective();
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
    if (key == SDLK_SPACE && player->onGround) {
        player->verticalSpeed = jumpSpeed;
        player->onGround = false;
    } else if (key == SDLK_LCTRL && !player->crouching) {
        player->crouching = true;
        camera->eye->Translate({0.0f, 0.0f, -crouchDepth});
    }
}

// Releasing left Ctrl stands up (even without a press seen); releasing g drops the carried key.
void Game::HandleKeyUp(SDL_Keycode key)
{
    if (key == SDLK_LCTRL) {
        player->crouching = false;
        camera->eye->Translate({0.0f, 0.0f, crouchDepth});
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
    glUseProgram(renderState.shaderProgram);
    player->Update();
    camera->Update();
    UploadProjection();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, renderState.wallTexture);
    glUniform1i(glGetUniformLocation(renderState.shaderProgram, "tex0"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, renderState.floorTexture);
    glUniform1i(glGetUniformLocation(renderState.shaderProgram, "tex1"), 1);
    glBindVertexArray(vertexArray);
    // The player is the last entry, so it updates a second time, after the view went up.
    const size_t count = map->objects.size();
    for (size_t i = 0; i < count; ++i) {
        map->objects[i]->Update();
    }
}

void Game::ReleaseGL()
{
    glDeleteProgram(renderState.shaderProgram);
    glDeleteBuffers(1, &renderState.vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Game::Destroy()
{
    player.reset();
    camera.reset();
    map.reset();
}
