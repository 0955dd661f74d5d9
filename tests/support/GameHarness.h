#pragma once

// The whole game without a screen: a level from a map text, the real set-up and frame pass over the
// recording OpenGL, and the player driven by a scripted keyboard and clock. Run from the data folder,
// so the shipped models, images and shaders are used.

#include "session/Game.h"
#include "support/MapTexts.h"
#include "support/ScratchFolder.h"
#include "platforms/headless/ScriptedPlatform.h"

#include "core/Action.h"
#include <glm/vec3.hpp>

#include <optional>
#include <string>

class GameHarness {
public:
    // Sets the game up on a map made of `mapText`; the clock starts at `ticks`. A set-up that fails leaves
    // its failure in setUpFailure, and the game as far as it got.
    explicit GameHarness(const std::string& mapText, uint32_t ticks = 10000);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // One frame pass; Won once the player touched the goal. What happened is kept in `events`.
    Outcome Frame();
    // Frame passes until `done` answers true or `limit` frames have run; answers whether it did.
    template <typename Done>
    bool FramesUntil(Done&& done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // An action as the loop hands it to the game.
    void Act(const Action& action) { game.Act(action); }
    // A mouse motion as the desktop's loop takes it: an action only while the mouse is in relative mode.
    void MouseMotion(int xrel, int yrel = 0);

    Player& player() { return game.GetPlayer(); }
    Camera& camera() { return game.GetCamera(); }
    Map& map() { return *game.GetMap(); }
    // The eye's world position.
    glm::vec3 Eye();
    // The view direction in the world, horizontal, unit length.
    glm::vec3 Heading();

    ScriptedPlatform platform;
    Game game{platform};
    FrameEvents events;  // what the last frame pass handed out
    std::optional<Failure> setUpFailure;

private:
    ScratchFolder folder;  // holds the map file
    std::string mapPath;
};
