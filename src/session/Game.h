#pragma once

#include "session/Controls.h"
#include "session/InputStream.h"
#include "frame/FrameCulling.h"
#include "frame/FramePass.h"
#include "world/Player.h"
#include "assets/ModelRegistry.h"
#include "render/Renderer.h"
#include "scene/Camera.h"
#include "world/LevelBuilder.h"
#include "world/Map.h"

#include "core/Action.h"
#include "core/Failure.h"
#include "core/Platform.h"

#include <future>
#include <memory>
#include <optional>
#include <string>


// The game's share of the main routine: its set-up, its input, its frame pass and its teardown.
class Game {
public:
    // The game reads the keyboard, the clock and the mouse mode from `platform`, which outlives it, and
    // builds the level on up to `levelThreads` threads (the host knows what its platform allows).
    explicit Game(Platform& platform, unsigned levelThreads = LevelBuilder::DefaultThreads())
        : platform(platform), levelThreads(levelThreads), controls(platform), input(controls, platform)
    {
    }

    // Loads everything the game draws and plays with, in a fixed order, for a drawing area of
    // windowWidth x windowHeight pixels. Stops at the first failure and answers it: the models, the map,
    // the player's spawn point and goal, the images, then the shaders. What was made so far stays for
    // ReleaseGL and Destroy.
    [[nodiscard]] std::optional<Failure> SetUp(const std::string& mapFile, int windowWidth, int windowHeight);
    // Applies one action as it arrives, through the input stream: the player's own (jump, crouch, stand,
    // drop, turn by the mouse's pixels) here; the host's (mute, fullscreen, quit) are the loop's, and pass
    // here only to be noted in the stream.
    void Act(const Action& action);
    // Runs between clearing and showing each frame: the player, the view, then every object in order.
    // Won as soon as the player touches the goal; the rest of that frame is not run. Hands out what
    // happened since the last pass. A pass that is not `drawn` makes no OpenGL call.
    FrameReport FramePass(bool drawn = true);
    // Where the player's held commands come from from now on: the game's own controls (null), or another
    // source that outlives the game, such as a program playing it. Either way they reach the player
    // through the input stream.
    void SetCommandSource(CommandSource* source);
    // First teardown point: the OpenGL objects, while the context lives.
    void ReleaseGL();
    // Second teardown point: the player, then the camera, then the level (once the work set aside at
    // set-up is done).
    void Destroy();

    // Chooses how later frames draw (set-up takes it from the environment).
    void SetDrawMode(DrawMode mode);

    Map* GetMap() const { return map.get(); }
    Player& GetPlayer() { return *player; }
    Camera& GetCamera() { return *camera; }
    Renderer& GetRenderer() { return renderer; }
    Controls& GetControls() { return controls; }
    InputStream& Input() { return input; }
    Platform& GetPlatform() { return platform; }

private:
    // Sorts the player's solids and sets the draw mode, on another thread when one can start (the future
    // to wait on), else here (no future).
    std::future<void> PrepareFramesAside(DrawMode mode);
    // The set-up after the level: the camera, the player and everything drawn.
    std::optional<Failure> SetUpPlay(int windowWidth, int windowHeight);
    void TurnView(int xrel);

    Platform& platform;
    unsigned levelThreads;
    Controls controls;  // the keyboard, the pads and the like, read at each of the player's updates
    InputStream input;  // every input on its way to the player and the rules, the clock included
    Renderer renderer;
    ModelRegistry registry;
    std::unique_ptr<Map> map;
    std::optional<Camera> camera;
    std::optional<Player> player;
    std::optional<FrameCulling> culling;  // unset while every object draws
    // The work set aside at set-up, still running when the set-up failed after starting it. Trap: declared
    // last, so it is waited for before the player and the level it works on go.
    std::future<void> framesReady;
};
