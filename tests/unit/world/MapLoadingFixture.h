#pragma once

// Loading map files in tests: a file in a scratch folder, five distinct small models, and checks of the built objects.

#include "WorldTestModels.h"

#include "assets/DataFiles.h"
#include "assets/ModelRegistry.h"
#include "scene/Transformable.h"
#include "support/FailsWith.h"
#include "support/ScratchFolder.h"
#include "support/ConsoleCapture.h"
#include "world/BoundingBox.h"
#include "world/Door.h"
#include "world/Goal.h"
#include "world/Key.h"
#include "world/LevelBuilder.h"
#include "world/LevelLoader.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline const glm::vec3 green(0.0f, 1.0f, 0.0f);

// Loads map texts written to a scratch file, with five distinct small models, capturing what is printed.
class MapLoading : public testing::Test {
protected:
    void SetUp() override
    {
        registry = ModelRegistry(&models[0], &models[1], &models[2], &models[3], &models[4]);
        path = folder.Path("map.txt");
    }

    void Write(const std::string& text)
    {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }

    // Loads `text` as a map file; the output it printed lands in `printed`. Null, failing the test, when the
    // load fails.
    std::unique_ptr<Map> Load(const std::string& text)
    {
        Write(text);
        ConsoleCapture capture;
        Result<std::unique_ptr<Map>> map = LoadLevel(path, registry, LevelBuilder::DefaultThreads());
        printed = capture.Text();
        if (!map) {
            ADD_FAILURE() << "refused: " << map.Error().message;
            return nullptr;
        }
        return std::move(*map);
    }

    // Loads `text` expecting the load to fail with status 1; returns everything the game prints on the way,
    // the failure's message (printed by the game's host) last.
    std::string LoadFailing(const std::string& text, bool writeFile = true)
    {
        if (writeFile) {
            Write(text);
        }
        ConsoleCapture capture;
        const Result<std::unique_ptr<Map>> map = LoadLevel(path, registry, LevelBuilder::DefaultThreads());
        std::string output = capture.Text();
        if (map) {
            ADD_FAILURE() << "loaded";
            return output;
        }
        EXPECT_EQ(map.Error().status, 1);
        return output + map.Error().message;
    }

    Model models[5] = {WorldTestModels::Cube(), WorldTestModels::Cube(), WorldTestModels::Cube(0.5f),
                       WorldTestModels::Cube(), WorldTestModels::Cube()};
    Model* const cube = &models[0];
    Model* const knot = &models[1];
    Model* const mjolnir = &models[2];
    Model* const sphere = &models[3];
    Model* const goalCrystal = &models[4];
    ModelRegistry registry;
    ScratchFolder folder;
    std::string path;
    std::string printed;
};

// The map file's format and its failures; the builder's own tests share it.
class MapFile : public MapLoading {};

// The class of a level piece, by name.
inline std::string KindOf(const GameObject* object)
{
    if (dynamic_cast<const Door*>(object)) return "Door";
    if (dynamic_cast<const Key*>(object)) return "Key";
    if (dynamic_cast<const Spawn*>(object)) return "Spawn";
    if (dynamic_cast<const Goal*>(object)) return "Goal";
    if (auto wall = dynamic_cast<const Wall*>(object)) return wall->solid ? "Wall" : "Tile";
    return "GameObject";
}

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << what << ", axis " << axis;
    }
}

// What one entry of the map's object list must be.
struct Expected {
    std::string kind;
    int model;           // index into the fixture's models: cube, knot, mjolnir, sphere, goal crystal
    glm::vec3 centre;    // world position of the node
    float boxLow, boxHigh;  // height range of the collision box
    int textureIndex;
};

inline void ExpectObjects(const Map& map, const Model* models, const std::vector<Expected>& expected)
{
    ASSERT_EQ(map.objects.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        const GameObject& object = *map.objects[index];
        const Expected& e = expected[index];
        const std::string where = "object " + std::to_string(index);
        EXPECT_EQ(KindOf(&object), e.kind) << where;
        EXPECT_EQ(object.model, &models[e.model]) << where;
        ExpectNear(object.transform->WorldPosition(), e.centre, where);
        EXPECT_NEAR(object.GetBoundingBox()->minCorner->WorldPosition().z, e.boxLow, 1e-5f) << where;
        EXPECT_NEAR(object.GetBoundingBox()->maxCorner->WorldPosition().z, e.boxHigh, 1e-5f) << where;
        EXPECT_EQ(object.textureIndex, e.textureIndex) << where;
        EXPECT_EQ(object.IsSolid(), e.kind == "Wall" || e.kind == "Door") << where;
    }
}
