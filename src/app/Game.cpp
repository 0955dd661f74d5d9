#include "app/Game.h"

#include "app/Platform.h"
#include "app/WindowSize.h"
#include "render/RenderState.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "world/Map.h"

#include <cmath>

namespace {

constexpr float jumpSpeed = 0.04f;
constexpr float crouchDepth = 0.25f;
constexpr float mouseTurn = 0.002f;

// Sends the objects' draws to a sink for one frame pass; the sink is unset however the pass is left
// (a test's stand-in for the process ending leaves by an exception).
struct DrawSinkScope {
    explicit DrawSinkScope(DrawSink* sink) { GameObject::drawSink = sink; }
    ~DrawSinkScope() { GameObject::drawSink = nullptr; }
    DrawSinkScope(const DrawSinkScope&) = delete;
    DrawSinkScope& operator=(const DrawSinkScope&) = delete;
};

} // namespace

void Game::SetUp(const std::string& mapFile)
{
    registry.LoadModels();
    map = registry.LoadMap(mapFile);
    camera.emplace();
    player.emplace(&*camera, map);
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
        if (GetPlatform().IsRelativeMouseMode()) {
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
    // Every object's logic runs in list order; only the draws of what cannot be seen are dropped.
    const DrawSinkScope scope(culling ? &*culling : nullptr);
    if (culling) {
        culling->BeginFrame(*camera, static_cast<float>(windowWidth) / static_cast<float>(windowHeight));
    }
    // The player is the last entry, so it updates a second time, after the view went up.
    const size_t count = map->objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (culling) {
            culling->SetCurrent(i);
        }
        map->objects[i]->Update();
    }
    if (culling) {
        culling->EndFrame(windowWidth, windowHeight);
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
}
