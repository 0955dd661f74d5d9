/*
 * Loads tiny map texts through the whole level loader and checks the objects that come out: their
 * order, place, colour, model, collision height and links to the map. The fixture writes each text
 * to a scratch file, loads it and keeps the console output in `printed`. Column is x and row is y,
 * with cells centred on half units, and objects are listed column by column. Several tests index
 * into that list, so a change of build order breaks them even when the pieces themselves are
 * right.
 */
#include "MapLoadingFixture.h"

#include <cmath>

namespace {

TEST_F(MapLoading, BuildsColumnByColumnEachCellsPieceThenFloorThenCeiling)
{
    // Row 0 is W0 and row 1 is SW, so column 0 holds W then S and column 1 holds 0 then W. A wall
    // cell gives two objects, the open cell two and the spawn cell three: 2 + 3 + 2 + 2 = 9.
    const std::unique_ptr<Map> map = Load("2 2\nW0\nSW\n");
    EXPECT_EQ(printed, "Row 0: W0\nRow 1: SW\n");
    ExpectObjects(*map, models,
                  {{"Wall", 0, {0.5f, 0.5f, 0.65f}, 0.0f, 1.3f, 0},
                   {"Tile", 0, {0.5f, 0.5f, 1.8f}, 1.3f, 2.3f, 1},
                   {"Spawn", 3, {0.5f, 1.5f, 0.0f}, -0.1f, 0.1f, -1},
                   {"Tile", 0, {0.5f, 1.5f, -0.5f}, -1.0f, 0.0f, 1},
                   {"Tile", 0, {0.5f, 1.5f, 1.8f}, 1.3f, 2.3f, 1},
                   {"Tile", 0, {1.5f, 0.5f, -0.5f}, -1.0f, 0.0f, 1},
                   {"Tile", 0, {1.5f, 0.5f, 1.8f}, 1.3f, 2.3f, 1},
                   {"Wall", 0, {1.5f, 1.5f, 0.65f}, 0.0f, 1.3f, 0},
                   {"Tile", 0, {1.5f, 1.5f, 1.8f}, 1.3f, 2.3f, 1}});
    for (const GameObject* object : map->objects) {
        EXPECT_EQ(object->color, green);
        EXPECT_EQ(object->map, nullptr);
    }
    // The wall cell fills indexes 0 and 1, so the spawn of the next cell is index 2, and the map's
    // pointer names that same object.
    EXPECT_EQ(map->spawn, map->objects[2]);
    EXPECT_EQ(map->goal, nullptr);
    EXPECT_TRUE(map->doors.empty());
    EXPECT_TRUE(map->keys.empty());
}

TEST_F(MapLoading, KeyLiesTurnedOnItsFloorTileUnderItsCeiling)
{
    // The key sits in column 2, row 1, the last cell built, so the list must end with key, floor,
    // ceiling. That is why the checks count back from the end.
    const std::unique_ptr<Map> map = Load("3 2\nWWW\nW0a\n");
    ASSERT_EQ(map->keys.size(), 1u);
    const Key& key = *map->keys[0];
    const size_t count = map->objects.size();
    ASSERT_EQ(map->objects[count - 3], &key);
    EXPECT_EQ(key.letter, 'a');
    EXPECT_EQ(key.holder, nullptr);
    EXPECT_EQ(key.dropTime, 0u);
    EXPECT_EQ(key.map, map.get());
    EXPECT_EQ(key.model, mjolnir);
    ExpectNear(key.transform->WorldPosition(), {2.5f, 1.5f, 0.15f}, "key");
    // A quarter turn about x: the key's own y axis points up, its own z axis towards -y.
    ExpectNear(glm::vec3(key.transform->worldTransform[0]), {1, 0, 0}, "key x axis");
    ExpectNear(glm::vec3(key.transform->worldTransform[1]), {0, 0, 1}, "key y axis");
    ExpectNear(glm::vec3(key.transform->worldTransform[2]), {0, -1, 0}, "key z axis");
    EXPECT_FALSE(key.transform->parent.lock());

    const glm::vec3 yellow(1.0f, 0.9f, 0.0f);
    EXPECT_EQ(key.color, yellow);
    const GameObject& floor = *map->objects[count - 2];
    const GameObject& ceiling = *map->objects[count - 1];
    ExpectNear(floor.transform->WorldPosition(), {2.5f, 1.5f, -0.5f}, "floor");
    ExpectNear(ceiling.transform->WorldPosition(), {2.5f, 1.5f, 1.8f}, "ceiling");
    // The tiles of a key's cell take the key's own colour, not the green of plain cells.
    EXPECT_EQ(floor.color, yellow);
    EXPECT_EQ(ceiling.color, yellow);
    EXPECT_EQ(KindOf(&floor), "Tile");
    EXPECT_EQ(KindOf(&ceiling), "Tile");
}

// One grid character alone on a 1 by 1 map: the piece it makes, on its floor tile, under its ceiling.
struct PieceCase {
    char character;
    Expected piece;
    glm::vec3 color;
    // Whether the piece must point back to its map; the spawn is the one case here that must not.
    bool hasMap;
};

class EachPiece : public MapLoading, public testing::WithParamInterface<PieceCase> {};

TEST_P(EachPiece, IsPlacedColouredAndFiledAsItsCharacterSays)
{
    const PieceCase& c = GetParam();
    const std::unique_ptr<Map> map = Load(std::string("1 1\n") + c.character + "\n");
    ExpectObjects(*map, models,
                  {c.piece, {"Tile", 0, {0.5f, 0.5f, -0.5f}, -1.0f, 0.0f, 1}, {"Tile", 0, {0.5f, 0.5f, 1.8f}, 1.3f, 2.3f, 1}});
    for (const GameObject* object : map->objects) {
        EXPECT_EQ(object->color, c.color);
    }
    EXPECT_EQ(map->objects[0]->map, c.hasMap ? map.get() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    MapCharacters, EachPiece,
    testing::Values(PieceCase{'A', {"Door", 1, {0.5f, 0.5f, 0.5f}, 0.0f, 1.0f, -1}, {1.0f, 0.9f, 0.0f}, true},
                    PieceCase{'C', {"Door", 1, {0.5f, 0.5f, 0.5f}, 0.0f, 1.0f, -1}, {0.5f, 0.7f, 0.1f}, true},
                    PieceCase{'E', {"Door", 1, {0.5f, 0.5f, 0.5f}, 0.0f, 1.0f, -1}, {0.8f, 0.2f, 0.8f}, true},
                    PieceCase{'b', {"Key", 2, {0.5f, 0.5f, 0.15f}, -0.1f, 0.4f, -1}, {0.3f, 0.5f, 0.8f}, true},
                    PieceCase{'c', {"Key", 2, {0.5f, 0.5f, 0.15f}, -0.1f, 0.4f, -1}, {0.5f, 0.7f, 0.1f}, true},
                    PieceCase{'d', {"Key", 2, {0.5f, 0.5f, 0.15f}, -0.1f, 0.4f, -1}, {0.1f, 0.2f, 0.1f}, true},
                    PieceCase{'S', {"Spawn", 3, {0.5f, 0.5f, 0.0f}, -0.1f, 0.1f, -1}, green, false},
                    PieceCase{'G', {"Goal", 4, {0.5f, 0.5f, 0.5f}, 0.0f, 1.0f, -1}, {1.0f, 1.0f, 0.0f}, true}),
    [](const testing::TestParamInfo<PieceCase>& info) {
        // 'C' and 'c' become CUpper and cLower, so no two test names differ by case alone.
        return std::string(1, info.param.character) + (std::islower(info.param.character) ? "Lower" : "Upper");
    });

TEST_F(MapLoading, DoorsAndGoalsStartAsTheTableSays)
{
    // The doors stand in columns 0 and 2, and the door list keeps that build order: D, then B.
    const std::unique_ptr<Map> map = Load("3 1\nDGB\n");
    ASSERT_EQ(map->doors.size(), 2u);
    EXPECT_EQ(map->doors[0]->letter, 'D');
    EXPECT_EQ(map->doors[1]->letter, 'B');
    for (const Door* door : map->doors) {
        EXPECT_FALSE(door->opening);
        EXPECT_EQ(door->openProgress, 1.0f);
    }
    ASSERT_NE(map->goal, nullptr);
    // The goal is turned by 0.1 about the vertical.
    const glm::vec4 goalX = map->goal->transform->worldTransform[0];
    // The first column of the matrix is the goal's x axis in the world, so its angle in the xy
    // plane is the turn.
    EXPECT_NEAR(std::atan2(goalX.y, goalX.x), 0.1f, 1e-6f);
    ExpectNear(map->GetGoalPosition(), {1.5f, 0.5f, 0.5f}, "goal position");
}

// Maps where several cells claim the spawn or the goal: the one built last wins.
struct LastBuiltCase {
    std::string text;
    // Height 0.5 is what the map answers for a spawn, though the spawn's node itself lies at
    // height 0.
    glm::vec3 spawn;
    glm::vec3 goal;
    // Spawns that lose stay in the object list, so this counts all of them, not just the winner.
    size_t spawnCount;
};

class LastBuilt : public MapLoading, public testing::WithParamInterface<LastBuiltCase> {};

TEST_P(LastBuilt, SpawnAndGoalAreTheLastBuiltColumnThenRow)
{
    const std::unique_ptr<Map> map = Load(GetParam().text);
    ExpectNear(map->GetSpawnPosition(), GetParam().spawn, "spawn");
    ExpectNear(map->GetGoalPosition(), GetParam().goal, "goal");
    size_t spheres = 0;
    for (const GameObject* object : map->objects) {
        spheres += KindOf(object) == "Spawn" ? 1 : 0;
    }
    EXPECT_EQ(spheres, GetParam().spawnCount);
}

// In 0S over SG the spawns are at (1, 0) and (0, 1) as column, row. Reading by rows would end on
// (0, 1), but columns are built left to right, so (1, 0) wins and the position is 1.5, 0.5.
INSTANTIATE_TEST_SUITE_P(
    Loader, LastBuilt,
    testing::Values(LastBuiltCase{"2 2\n0S\nSG\n", {1.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 0.5f}, 2},
                    LastBuiltCase{"1 3\nS\nG\nS\n", {0.5f, 2.5f, 0.5f}, {0.5f, 1.5f, 0.5f}, 2},
                    LastBuiltCase{"3 2\nGS0\nSG0\n", {1.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 0.5f}, 2},
                    LastBuiltCase{"5 8\n00000\n00000\n00000\n00000\n00000\n00000\n0000G\n0000S\n",
                                  {4.5f, 7.5f, 0.5f}, {4.5f, 6.5f, 0.5f}, 1}));

// A level without a spawn point or a goal loads, but no player can be placed in it: the spawn is told first.
TEST_F(MapLoading, SpawnAndGoalPositionsNeedTheirPieces)
{
    const char* const noSpawn = "Can't get spawn position when we don't have a spawn...\n";
    const char* const noGoal = "Can't get goal position when we don't have a goal...\n";
    EXPECT_TRUE(FailsWith(Load("1 1\nW\n")->MissingSpawnOrGoal(), noSpawn));
    EXPECT_TRUE(FailsWith(Load("1 1\nG\n")->MissingSpawnOrGoal(), noSpawn));
    EXPECT_TRUE(FailsWith(Load("1 1\nS\n")->MissingSpawnOrGoal(), noGoal));
    EXPECT_EQ(Load("2 1\nSG\n")->MissingSpawnOrGoal(), std::nullopt);
}

} // namespace
