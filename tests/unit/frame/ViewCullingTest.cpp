// The models are data files: where the cube of walls and tiles does not fill its cell the way sight takes
// for granted, the level is drawn whole in every frame; where it does (or is larger), only what is seen.

#include "WorldTestModels.h"

#include "assets/ModelRegistry.h"
#include "scene/Camera.h"
#include "world/LevelBuilder.h"
#include "world/Map.h"
#include "frame/ViewCulling.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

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

} // namespace
