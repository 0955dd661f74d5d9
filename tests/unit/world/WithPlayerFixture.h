#pragma once

// Pieces in a small map with a player in it.

#include "WorldTestModels.h"

#include "support/UpdateAndDraw.h"
#include "world/Player.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"
#include "render/Renderer.h"
#include "support/RecordingGL.h"
#include "platforms/headless/ScriptedPlatform.h"
#include "support/ConsoleCapture.h"
#include "world/Door.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

// A player standing at (1.5, 1.5) looking along +x towards a goal at (5.5, 1.5), in a map of unit cubes.
class WithPlayer : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingGL::Install();
        spawn.transform->Translate(glm::vec3(1.5f, 1.5f, 0.0f));
        goal.transform->Translate(glm::vec3(5.5f, 1.5f, 0.5f));
        level.AddObject(&spawn);
        level.AddObject(&goal);
        player = std::make_unique<Player>(&camera, &level, platform);
    }

    // A closed door standing at (x, 1.5).
    Door& AddDoor(char letter, float x)
    {
        doors.push_back(std::make_unique<Door>(&cube, nullptr));
        Door& door = *doors.back();
        door.letter = letter;
        door.transform->Translate(glm::vec3(x, 1.5f, 0.5f));
        level.AddObject(&door);
        return door;
    }

    // A key of `letter` in the player's hand.
    Key& CarriedKey(char letter)
    {
        key = std::make_unique<Key>(&cube, &level);
        key->letter = letter;
        key->clock = &platform;
        level.AddObject(key.get());
        player->carriedKey = key.get();
        key->holder = player.get();
        player->HoldKey();
        return *key;
    }

    ScriptedPlatform platform;
    Renderer renderer;  // draws each piece after its update, as the frame pass does
    Model cube = WorldTestModels::Cube();
    Map level;
    Spawn spawn{&cube, nullptr};
    Goal goal{&cube, &level};
    Camera camera;
    std::unique_ptr<Player> player;
    std::vector<std::unique_ptr<Door>> doors;
    std::unique_ptr<Key> key;
};
