// What a player needs before it can be made: a camera, a level, and in it a spawn point and a goal.

#include "WorldTestModels.h"

#include "scene/Camera.h"
#include "support/FailsWith.h"
#include "world/Goal.h"
#include "world/Map.h"
#include "world/Player.h"
#include "world/Spawn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The four flags say what exists for one case. `camera` and `map` decide whether a pointer or null
// is passed in, while `spawn` and `goal` decide what the map holds.
struct PlacementCase {
    const char* name;
    bool camera;
    bool map;
    bool spawn;
    bool goal;
    const char* message;  // nullptr: a player can be placed
};

class PlayerPlacement : public testing::TestWithParam<PlacementCase> {};

// Cases with two things missing pin the order of the checks: with neither camera nor map the
// camera's message comes back, and with neither spawn nor goal the spawn's does.
TEST_P(PlayerPlacement, ChecksInTheOrderThePlayerNeedsThem)
{
    const PlacementCase& c = GetParam();
    Model cube = WorldTestModels::Cube();
    Camera camera;
    Map level;
    Spawn spawn(&cube, nullptr);
    Goal goal(&cube, &level);
    // The pieces are constructed in every case; a false flag only keeps one from being filed, so
    // the map has no pointer to it.
    if (c.spawn) level.AddObject(&spawn);
    if (c.goal) level.AddObject(&goal);
    // The check is static and returns its failure as a value, so a refused placement can be tested
    // without constructing a Player.
    const std::optional<Failure> failure =
        Player::CheckPlacement(c.camera ? &camera : nullptr, c.map ? &level : nullptr);
    if (c.message == nullptr) {
        EXPECT_EQ(failure, std::nullopt);
    } else {
        EXPECT_TRUE(FailsWith(failure, c.message));
    }
}

const char* const noCamera = "Player was given null camera. Exiting...\n";
const char* const noMap = "Player was given null map. Exiting...\n";
const char* const noSpawn = "Can't get spawn position when we don't have a spawn...\n";
const char* const noGoal = "Can't get goal position when we don't have a goal...\n";

INSTANTIATE_TEST_SUITE_P(
    Player, PlayerPlacement,
    testing::Values(PlacementCase{"Placed", true, true, true, true, nullptr},
                    PlacementCase{"NoCamera", false, true, true, true, noCamera},
                    PlacementCase{"NoCameraNorMap", false, false, true, true, noCamera},
                    PlacementCase{"NoMap", true, false, true, true, noMap},
                    PlacementCase{"NoSpawn", true, true, false, true, noSpawn},
                    PlacementCase{"NoSpawnNorGoal", true, true, false, false, noSpawn},
                    PlacementCase{"NoGoal", true, true, true, false, noGoal}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
