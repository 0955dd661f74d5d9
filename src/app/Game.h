#pragma once

#include "app/FrameCulling.h"
#include "player/Player.h"
#include "render/GL.h"
#include "render/ModelRegistry.h"
#include "scene/Camera.h"

#include <SDL2/SDL_events.h>

#include <optional>
#include <string>

class Map;

// The game's share of the main routine: its set-up, its input, its frame pass and its teardown.
class Game {
public:
    // Loads everything the game draws and plays with, in a fixed order; every failure ends the process.
    void SetUp(const std::string& mapFile);
    // Offered every event drawn from the queue: jump, crouch, mouse turning and dropping the key.
    void HandleEvent(const SDL_Event& event);
    // Runs between clearing and showing each frame: the player, the view, then every object in order.
    void FramePass();
    // First teardown point: the OpenGL objects, while the context lives.
    void ReleaseGL();
    // Second teardown point: the player, then the camera.
    void Destroy();

    // Chooses how later frames draw (set-up takes it from the environment).
    void SetDrawMode(DrawMode mode);
    // The frame pass's culling, or null while everything is drawn.
    const FrameCulling* GetCulling() const { return culling ? &*culling : nullptr; }

    Map* GetMap() const { return map; }
    Player& GetPlayer() { return *player; }
    Camera& GetCamera() { return *camera; }

private:
    void HandleKeyDown(SDL_Keycode key);
    void HandleKeyUp(SDL_Keycode key);
    void TurnView(int xrel);

    ModelRegistry registry;
    Map* map = nullptr;  // lives until the process ends
    std::optional<Camera> camera;
    std::optional<Player> player;
    std::optional<FrameCulling> culling;  // unset while every object draws
    GLuint vertexArray = 0;
};
