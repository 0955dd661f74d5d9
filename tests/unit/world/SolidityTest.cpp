// Which pieces stop the player.

#include "PiecesFixture.h"

#include <gtest/gtest.h>

namespace {

// `make` receives the model when the test runs, because the cases are listed outside any fixture
// and `cube` belongs to the fixture object.
struct SolidCase {
    std::string name;
    std::function<std::unique_ptr<GameObject>(Model*)> make;
    bool solid;
};

// Pieces is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Solidity : public Pieces, public testing::WithParamInterface<SolidCase> {};

TEST_P(Solidity, OnlyWallBlocksAndDoorsStopThePlayer)
{
    // The piece is a temporary that lives just long enough to be asked.
    EXPECT_EQ(GetParam().make(&cube)->IsSolid(), GetParam().solid);
}

// A wall with the given flag.
std::unique_ptr<GameObject> WallOf(Model* model, bool solid)
{
    auto wall = std::make_unique<Wall>(model, nullptr);
    wall->solid = solid;
    return wall;
}

// A door in the given state.
std::unique_ptr<GameObject> DoorOf(Model* model, bool opening, float openProgress)
{
    auto door = std::make_unique<Door>(model, nullptr);
    door->opening = opening;
    door->openProgress = openProgress;
    return door;
}

// The three doors differ in state and are all solid, even one shrunk to 0.001. For a Wall the flag
// decides, which is how floor and ceiling tiles let the player through.
INSTANTIATE_TEST_SUITE_P(
    IsSolid, Solidity,
    testing::Values(SolidCase{"WallBlock", [](Model* m) { return WallOf(m, true); }, true},
                    SolidCase{"FloorOrCeilingTile", [](Model* m) { return WallOf(m, false); }, false},
                    SolidCase{"ClosedDoor", [](Model* m) { return DoorOf(m, false, 1.0f); }, true},
                    SolidCase{"OpeningDoor", [](Model* m) { return DoorOf(m, true, 0.3f); }, true},
                    SolidCase{"GoneDoor", [](Model* m) { return DoorOf(m, false, 0.001f); }, true},
                    SolidCase{"Key", [](Model* m) { return std::make_unique<Key>(m, nullptr); }, false},
                    SolidCase{"Spawn", [](Model* m) { return std::make_unique<Spawn>(m, nullptr); }, false},
                    SolidCase{"Goal", [](Model* m) { return std::make_unique<Goal>(m, nullptr); }, false}),
    [](const testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

} // namespace
