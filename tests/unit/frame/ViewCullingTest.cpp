// The models are data files: where the cube of walls and tiles does not fill its cell the way sight takes
// for granted, the level is drawn whole in every frame; where it does (or is larger), only what is seen.
// A frame visits the objects with logic and only those walls and tiles that stand in seen cells.

#include "WorldTestModels.h"
#include "support/GeneratedMaze.h"
#include "support/MapTexts.h"
#include "support/WorldBox.h"

#include "assets/LevelGeometry.h"
#include "assets/MapText.h"
#include "assets/ModelRegistry.h"
#include "scene/Camera.h"
#include "world/LevelBuilder.h"
#include "scene/Transformable.h"
#include "core/MutedConsole.h"
#include "world/Map.h"
#include "world/Spawn.h"
#include "world/Wall.h"
#include "frame/ViewCulling.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// The unit cube scaled by `scale` and moved by `shift` along each axis.
Model ReshapedCube(const glm::vec3& scale, const glm::vec3& shift = glm::vec3(0.0f))
{
    Model model = WorldTestModels::Cube();
    for (int vertex = 0; vertex < model.vertexCount; ++vertex) {
        for (int axis = 0; axis < 3; ++axis) {
            float& value = model.vertexData[static_cast<size_t>(vertex * 8 + axis)];
            value = value * scale[axis] + shift[axis];
        }
    }
    return model;
}

struct CubeCase {
    const char* name;
    Model cube;
    bool culls;
};

void PrintTo(const CubeCase& c, std::ostream* os)
{
    *os << c.name;
}

class CubeShape : public testing::TestWithParam<CubeCase> {};

TEST_P(CubeShape, CullsOnlyWhereWallsAndTilesCloseTheirCells)
{
    Model cube = GetParam().cube;
    Model other = WorldTestModels::Cube(0.3f);
    const ModelRegistry registry(&cube, &other, &other, &other, &other);
    const std::unique_ptr<Map> map = LevelBuilder(registry, 1).Build(MapGrid{7, 3, {"WWWWWWW", "WSaA0GW", "WWWWWWW"}});
    ViewCulling culling(*map);
    const glm::vec3 eye(1.5f, 1.5f, 0.5f);
    const glm::vec3 target(1.5f, 2.5f, 0.5f);  // facing the wall beside the eye
    culling.BeginFrame(eye, target, LookAt(eye, target, glm::vec3(0, 0, 1)), Perspective(16.0f / 9.0f));
    EXPECT_EQ(culling.SeesEverything(), !GetParam().culls);
}

INSTANTIATE_TEST_SUITE_P(
    Cubes, CubeShape,
    testing::Values(CubeCase{"UnitCube", WorldTestModels::Cube(), true},
                    CubeCase{"LargerCube", WorldTestModels::Cube(1.2f), true},
                    CubeCase{"TallerCube", ReshapedCube({1.0f, 1.0f, 1.5f}), true},
                    CubeCase{"NarrowedAcross", ReshapedCube({0.6f, 0.6f, 1.0f}), false},
                    CubeCase{"NarrowedAlongX", ReshapedCube({0.99f, 1.0f, 1.0f}), false},
                    CubeCase{"ShiftedAlongY", ReshapedCube({1.0f, 1.0f, 1.0f}, {0.0f, 0.05f, 0.0f}), false},
                    CubeCase{"FlatterCube", ReshapedCube({1.0f, 1.0f, 0.9f}), false},
                    CubeCase{"RaisedCube", ReshapedCube({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.1f}), false},
                    CubeCase{"LoweredCube", ReshapedCube({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, -0.1f}), false}),
    [](const testing::TestParamInfo<CubeCase>& info) { return std::string(info.param.name); });

// A spawn model shrunk to a single point half a cell east of its centre: on the last column, that point
// lies on the grid's far edge, and the spawn must still be filed in its own cell, not in the next row's
// first cell (or past the end of the last row's).
TEST(CullingPlaces, APointOnTheFarEdgeBelongsToTheLastCell)
{
    Model cube = WorldTestModels::Cube();
    Model other = WorldTestModels::Cube(0.3f);
    Model point = ReshapedCube(glm::vec3(0.0f), {2.5f, 0.0f, 0.0f});  // scaled by the spawn's 0.2: +0.5
    const ModelRegistry registry(&cube, &other, &other, &point, &other);
    // The spawn's row in the middle, first and last of the grid.
    const std::vector<std::vector<std::string>> grids = {
        {"WWWWWWW", "G00000S", "WWWWWWW"}, {"G00000S", "WWWWWWW"}, {"WWWWWWW", "G00000S"}};
    for (const std::vector<std::string>& rows : grids) {
        SCOPED_TRACE(rows.size());
        const std::unique_ptr<Map> map =
            LevelBuilder(registry, 1).Build(MapGrid{7, static_cast<int>(rows.size()), rows});
        ViewCulling culling(*map);
        const glm::vec3 spawn = map->spawn->transform->WorldPosition();
        ASSERT_EQ(spawn.x + 0.5f, 7.0f);
        const glm::vec3 eye(4.5f, spawn.y, 0.5f);
        const glm::vec3 target = eye + glm::vec3(1.0f, 0.0f, 0.0f);
        culling.BeginFrame(eye, target, LookAt(eye, target, glm::vec3(0, 0, 1)), Perspective(16.0f / 9.0f));
        const auto index = static_cast<size_t>(
            std::find(map->objects.begin(), map->objects.end(), map->spawn) - map->objects.begin());
        ASSERT_FALSE(culling.SeesEverything());
        EXPECT_TRUE(culling.DrawOnly(index));
        EXPECT_TRUE(culling.Visited(index));
    }
}

} // namespace

namespace {

// Whether a frame that sees `seen` must visit the object: anything with logic, anything that leaves the
// slab of the grid's cells, and the walls, tiles and spawn point standing in a seen cell.
bool MustVisit(const GameObject& object, const CellGrid& cells, const CellVisibility& seen)
{
    const bool onlyDraws = typeid(object) == typeid(Wall) || typeid(object) == typeid(Spawn);
    if (!onlyDraws || object.model == nullptr) {
        return true;
    }
    const auto [low, high] = WorldBox(object);
    const float slack = 1e-3f;
    if (low.z < LevelGeometry::slabBottom - slack || high.z > LevelGeometry::slabTop + slack || low.x < -slack ||
        low.y < -slack || high.x > cells.width + slack || high.y > cells.height + slack) {
        return true;
    }
    for (int row = static_cast<int>(std::floor(low.y + slack)); row <= static_cast<int>(std::floor(high.y - slack)); ++row) {
        for (int column = static_cast<int>(std::floor(low.x + slack));
             column <= static_cast<int>(std::floor(high.x - slack)); ++column) {
            if (seen.IsSeen(column, row)) {
                return true;
            }
        }
    }
    return false;
}

// Whether every corner of the object's box lies beyond the same side of the view's clip volume.
bool BeyondOneSide(const GameObject& object, const glm::mat4& view, const glm::mat4& projection)
{
    glm::vec3 low, high;
    if (!object.BoxCorners(low, high)) {
        return false;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            bool allBeyond = true;
            for (int corner = 0; corner < 8 && allBeyond; ++corner) {
                const glm::vec4 clip = projection * view *
                                       glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                                 corner & 4 ? high.z : low.z, 1.0f);
                allBeyond = side * clip[axis] > clip.w;
            }
            if (allBeyond) {
                return true;
            }
        }
    }
    return false;
}

struct VisitCase {
    const char* name;
    std::string map;
    float cubeEdge;  // of the wall and tile model
    glm::vec3 eye;   // x NaN: at the spawn point
    float pitch;     // how far the target lies above the eye's height
};

void PrintTo(const VisitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameVisits : public testing::TestWithParam<VisitCase> {};

// Turning round on the spot, frame after frame with one culling: the frame visits exactly the objects it
// must, in list order, each once; objects in seen cells may show.
TEST_P(FrameVisits, AreTheObjectsWithLogicAndThoseInSeenCells)
{
    const VisitCase& c = GetParam();
    Model cube = WorldTestModels::Cube(c.cubeEdge);
    Model other = WorldTestModels::Cube(0.3f);
    const ModelRegistry registry(&cube, &other, &other, &other, &other);
    MutedConsole muted;  // the hole's character is reported
    const std::unique_ptr<Map> map = LevelBuilder(registry, 1).Build(ReadMapText(c.map).grid);
    ViewCulling culling(*map);
    const glm::vec3 eye = std::isnan(c.eye.x) ? map->GetSpawnPosition() : c.eye;
    bool someLeftOut = false;
    for (float angle = 0.0f; angle < 6.2f; angle += 0.7f) {
        const glm::vec3 target = eye + glm::vec3(std::cos(angle), std::sin(angle), c.pitch);
        const glm::mat4 view = LookAt(eye, target, glm::vec3(0, 0, 1));
        const glm::mat4 projection = Perspective(16.0f / 9.0f);
        culling.BeginFrame(eye, target, view, projection);
        std::vector<std::uint32_t> expected;
        for (size_t i = 0; i < map->objects.size(); ++i) {
            const bool must = culling.SeesEverything() || MustVisit(*map->objects[i], culling.Cells(), culling.Visibility());
            ASSERT_EQ(culling.Visited(i), must) << "angle " << angle << ", object " << i;
            if (must) {
                expected.push_back(static_cast<std::uint32_t>(i));
                // A visited piece is left undrawn only when it lies wholly beyond one side of the view.
                if (culling.DrawOnly(i) && !culling.MayShow(i, *map->objects[i])) {
                    EXPECT_TRUE(BeyondOneSide(*map->objects[i], view, projection)) << "angle " << angle << ", object " << i;
                }
            }
        }
        if (culling.SeesEverything()) {
            EXPECT_EQ(culling.Visits(), nullptr);
            continue;
        }
        ASSERT_NE(culling.Visits(), nullptr);
        EXPECT_EQ(*culling.Visits(), expected) << "angle " << angle;
        someLeftOut = someLeftOut || expected.size() < map->objects.size();
    }
    EXPECT_EQ(someLeftOut, c.pitch == 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FrameVisits,
    testing::Values(VisitCase{"Rooms", twoRoomsMap, 1.0f, {1.5f, 2.5f, 0.5f}, 0.0f},
                    VisitCase{"GeneratedMaze", GeneratedMazeText(21), 1.0f, {NAN, 0, 0}, 0.0f},
                    // Larger blocks stand in several cells each; the tiles leave the slab and go free.
                    VisitCase{"LargerBlocks", GeneratedMazeText(21), 1.2f, {NAN, 0, 0}, 0.0f},
                    // Sight dives under the floor through the hole and reaches the far cells.
                    VisitCase{"Hole", "9 3\nWWWWWWWWW\nWS0 W0aGW\nWWWWWWWWW\n", 1.0f, {1.5f, 1.5f, 0.5f}, 0.0f},
                    VisitCase{"OutsideTheGrid", "6 3\n000000\n0S0a0G\n000000\n", 1.0f, {-4.0f, 1.5f, 0.5f}, 0.0f},
                    VisitCase{"Tilted", twoRoomsMap, 1.0f, {1.5f, 2.5f, 0.5f}, 0.3f}),
    [](const testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

} // namespace
