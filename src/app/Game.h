#pragma once

#include "world/Player.h"
#include "render/ModelRegistry.h"
#include "render/Renderer.h"
#include "scene/Camera.h"
#include "world/Map.h"

#include <SDL2/SDL_events.h>

#include <memory>
#include <optional>
#include <string>

class Platform;

// The game's share of the main routine: its set-up, its input, its frame pass and its teardown.
class Game {
public:
    // The game reads the keyboard, the clock and the mouse mode from `platform`, which outlives it.
    explicit Game(Platform& platform) : platform(platform) {}

    // Loads everything the game draws and plays with, in a fixed order, for a drawing area of
    // windowWidth x windowHeight pixels; every failure ends the process.
    void SetUp(const std::string& mapFile, int windowWidth, int windowHeight);
    // Offered every event drawn from the queue: jump, crouch, mouse turning and dropping the key.
    void HandleEvent(const SDL_Event& event);
    // Runs between clearing and showing each frame: the player, the view, then every object in order.
    void FramePass();
    // First teardown point: the OpenGL objects, while the context lives.
    void ReleaseGL();
    // Second teardown point: the player, then the camera, then the level.
    void Destroy();

    Map* GetMap() const { return map.get(); }
    Player& GetPlayer() { return *player; }
    Camera& GetCamera() { return *camera; }
    Renderer& GetRenderer() { return renderer; }
    const ModelRegistry& GetRegistry() const { return registry; }

private:
    void HandleKeyDown(SDL_Keycode key);
    void HandleKeyUp(SDL_Keycode key);
    void TurnView(int xrel);

    Platform& platform;
    Renderer renderer;
    ModelRegistry registry;
    std::unique_ptr<Map> map;
    std::optional<Camera> camera;
    std::optional<Player> player;
};
