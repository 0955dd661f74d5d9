// How the map files the objects added to it.

#include "WithPlayerFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(WithPlayer, MapFilesEachObjectByItsClassAndThePlayerComesLast)
{
    Wall wall(&cube, nullptr);
    level.AddObject(&wall);
    Door& door = AddDoor('A', 3.0f);
    Key lying(&cube, &level);
    level.AddObject(&lying);
    Spawn laterSpawn(&cube, nullptr);
    level.AddObject(&laterSpawn);
    // A null must leave no entry behind: the expected list below goes straight from `laterSpawn`
    // to the player.
    level.AddObject(nullptr);
    level.AddObject(player.get());

    EXPECT_EQ(level.objects, (std::vector<GameObject*>{&spawn, &goal, &wall, &door, &lying, &laterSpawn, player.get()}));
    EXPECT_EQ(level.doors, std::vector<Door*>{&door});
    EXPECT_EQ(level.keys, std::vector<Key*>{&lying});
    // SetUp already added the fixture's `spawn`, so the spawn added last wins here, though both
    // stay in `objects`.
    EXPECT_EQ(level.spawn, &laterSpawn);
    EXPECT_EQ(level.goal, &goal);
    EXPECT_EQ(level.player, player.get());
}

} // namespace
