#pragma once

// Level pieces on their own, drawn through the recording GL with a scripted clock.

#include "WorldTestModels.h"

#include "scene/Transformable.h"
#include "render/Renderer.h"
#include "support/RecordingGL.h"
#include "platforms/headless/ScriptedPlatform.h"
#include "support/UpdateAndDraw.h"
#include "world/BoundingBox.h"
#include "world/Door.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

constexpr float quarterTurn = 1.5707964f;

// Level pieces drawn through the recording GL with a scripted clock, all made of one unit cube.
class Pieces : public testing::Test {
protected:
    void SetUp() override { RecordingGL::Install(); }

    // A key lying on the floor at (x, y) the way the level builder lays it.
    std::unique_ptr<Key> LyingKey(char letter, float x, float y, Map* map)
    {
        auto key = std::make_unique<Key>(&cube, map);
        key->letter = letter;
        key->clock = &platform;
        key->transform->SetPosition(glm::vec3(x, y, 0.15f));
        key->transform->Rotate(quarterTurn, glm::vec3(1.0f, 0.0f, 0.0f));
        return key;
    }

    // A closed door standing at (x, y).
    std::unique_ptr<Door> StandingDoor(char letter, float x, float y)
    {
        auto door = std::make_unique<Door>(&cube, nullptr);
        door->letter = letter;
        door->transform->Translate(glm::vec3(x, y, 0.5f));
        return door;
    }

    static void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, float tolerance)
    {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(actual[column][row], expected[column][row], tolerance) << column << "," << row;
            }
        }
    }

    Model cube = WorldTestModels::Cube();
    ScriptedPlatform platform;
    Renderer renderer;  // draws each piece after its update, as the frame pass does
};
