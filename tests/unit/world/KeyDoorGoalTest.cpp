/*
 * Checks how a hand-built level files its pieces, how a carried key opens a door and is spent, and
 * when a goal reports a win. The fixture places a spawn and a goal and then builds the player;
 * tests add the pieces they need and, except for the filing test, run them through UpdateAndDraw.
 * Results are read from the pieces' state, the returned outcome and the recorded draw calls. The
 * level holds raw pointers, while the fixture or the test owns the objects. SetUp leaves the
 * player out of the level, so a test that needs it there must add it.
 */
#include "WorldTestModels.h"

#include "frame/FramePass.h"
#include "world/Player.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"
#include "support/ProcessExit.h"
#include "render/Renderer.h"
#include "support/RecordingGL.h"
#include "core/ScriptedPlatform.h"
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

namespace {

// A player standing at (1.5, 1.5) looking along +x towards a goal at (5.5, 1.5), in a map of unit cubes.
class WithPlayer : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingGL::Install();
        // Spawn and goal are placed and filed before the player is constructed, because the player
        // takes its starting place from the level it is given.
        spawn.transform->Translate(glm::vec3(1.5f, 1.5f, 0.0f));
        goal.transform->Translate(glm::vec3(5.5f, 1.5f, 0.5f));
        level.AddObject(&spawn);
        level.AddObject(&goal);
        player = std::make_unique<Player>(&camera, &level, platform);
    }

    // A closed door standing at (x, 1.5).
    Door& AddDoor(char letter, float x)
    {
        // Growing the vector moves the pointers, not the doors, so the returned reference and the
        // level's raw pointer stay valid when more doors are added.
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
        // A spent key bobs with the clock in the same update, so it needs the platform even though
        // it starts out carried.
        key->platform = &platform;
        level.AddObject(key.get());
        // No pickup runs here, so both directions of the link are set by hand before HoldKey puts
        // the key in the hand.
        player->carriedKey = key.get();
        key->holder = player.get();
        player->HoldKey();
        return *key;
    }

    ScriptedPlatform platform;
    Renderer renderer;  // draws each piece after its update, as the frame pass does
    // Declared ahead of the pieces built with pointers to it; members are destroyed in reverse
    // order, so the model and the level outlive them.
    Model cube = WorldTestModels::Cube();
    Map level;
    Spawn spawn{&cube, nullptr};
    Goal goal{&cube, &level};
    Camera camera;
    std::unique_ptr<Player> player;
    std::vector<std::unique_ptr<Door>> doors;
    std::unique_ptr<Key> key;
};

TEST_F(WithPlayer, MapFilesEachObjectByItsClassAndThePlayerComesLast)
{
    Wall wall(&cube, nullptr);
    level.AddObject(&wall);
    Door& door = AddDoor('A', 3.0f);
    Key lying(&cube, &level);
    level.AddObject(&lying);
    Spawn laterSpawn(&cube, nullptr);
    level.AddObject(&laterSpawn);
    // A null object is ignored and takes no place in the list compared below.
    level.AddObject(nullptr);
    level.AddObject(player.get());

    EXPECT_EQ(level.objects, (std::vector<GameObject*>{&spawn, &goal, &wall, &door, &lying, &laterSpawn, player.get()}));
    EXPECT_EQ(level.doors, std::vector<Door*>{&door});
    EXPECT_EQ(level.keys, std::vector<Key*>{&lying});
    // The later spawn replaces the fixture's one here, though both stay in the object list.
    EXPECT_EQ(level.spawn, &laterSpawn);
    EXPECT_EQ(level.goal, &goal);
    EXPECT_EQ(level.player, player.get());
}

// A carried key meeting a row of doors: which one (by index) it opens, or -1 for none.
struct UnlockCase {
    std::string name;
    char keyLetter;
    std::vector<std::pair<char, float>> doors;  // letter and x of each door, in list order
    int opened;
};

class Unlocking : public WithPlayer, public testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocking, CarriedKeyOpensTheFirstTouchingDoorOfItsLetter)
{
    const UnlockCase& c = GetParam();
    for (const auto& [letter, x] : c.doors) {
        AddDoor(letter, x);
    }
    Key& carried = CarriedKey(c.keyLetter);
    const glm::mat4 inHand = carried.transform->localTransform;
    UpdateAndDraw(carried, renderer);

    for (size_t index = 0; index < doors.size(); ++index) {
        // With opened at -1 no index matches, so every door is expected to stay closed.
        EXPECT_EQ(doors[index]->opening, static_cast<int>(index) == c.opened) << "door " << index;
    }
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
    if (c.opened < 0) {
        EXPECT_EQ(carried.holder, player.get());
        EXPECT_EQ(player->carriedKey, &carried);
        EXPECT_TRUE(carried.transform->IsChildOf(player->transform));
        EXPECT_EQ(carried.transform->localTransform, inHand);  // a carried key neither spins nor bobs
        return;
    }
    // Used up: below the floor, no one's, and already lying (spinning and bobbing) in this update.
    EXPECT_EQ(carried.holder, nullptr);
    EXPECT_EQ(player->carriedKey, nullptr);
    // The link must be gone from both ends: the key has no parent, and the player no longer lists
    // it as a child.
    EXPECT_FALSE(carried.transform->parent.lock());
    EXPECT_FALSE(player->transform->HasChild(carried.transform));
    const glm::vec3 position = carried.transform->WorldPosition();
    EXPECT_NEAR(position.x, 0.0f, 1e-6f);
    // The 0.001 is the bob of this update. It shows in y, not z, because the spent key lacks the
    // quarter turn about x that a key laid on the floor has.
    EXPECT_NEAR(position.y, 0.001f, 1e-6f);
    EXPECT_NEAR(position.z, -3.0f, 1e-6f);
}

// Key letters are lower case and door letters upper case. In the last case door 0 has the right
// letter but is out of reach, door 1 is in reach but has the wrong letter, and door 2 opens; door
// 3 would match too, but comes later in the list.
INSTANTIATE_TEST_SUITE_P(
    KeyUpdate, Unlocking,
    testing::Values(UnlockCase{"SameLetter", 'a', {{'A', 2.3f}}, 0},
                    UnlockCase{"OtherLetter", 'b', {{'A', 2.3f}}, -1},
                    UnlockCase{"DoorOutOfReach", 'a', {{'A', 4.0f}}, -1},
                    UnlockCase{"FirstTouchingMatchInTheList", 'c', {{'C', 4.0f}, {'B', 2.3f}, {'C', 2.4f}, {'C', 2.3f}}, 2}),
    [](const testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

TEST_F(WithPlayer, SecondKeyIntoAnOpeningDoorSetsItOpeningAgainAndIsUsedUp)
{
    Door& door = AddDoor('E', 2.3f);
    door.opening = true;
    door.openProgress = 0.5f;
    Key& carried = CarriedKey('e');
    UpdateAndDraw(carried, renderer);
    EXPECT_TRUE(door.opening);
    // Progress keeps its exact value: the second key does not start the opening over, and the door
    // itself is not updated here.
    EXPECT_EQ(door.openProgress, 0.5f);
    EXPECT_EQ(player->carriedKey, nullptr);
    EXPECT_EQ(carried.holder, nullptr);
    EXPECT_FALSE(carried.transform->parent.lock());
    EXPECT_NEAR(carried.transform->WorldPosition().z, -3.0f, 1e-6f);
}

TEST_F(WithPlayer, GoalWinsOnlyWhenThePlayerTouchesIt)
{
    Goal far(&cube, &level);
    far.transform->Translate(glm::vec3(3.0f, 1.5f, 0.5f));
    Goal near(&cube, &level);
    near.transform->Translate(glm::vec3(2.0f, 1.5f, 0.5f));

    UpdateAndDraw(far, renderer);
    // Recorded calls add up over the test, so the same count is expected again after the second
    // update.
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);  // not reached: only drawn

    // The goal finds the player through the level, so without this step touching it would not win.
    level.AddObject(player.get());
    ConsoleCapture capture;
    EXPECT_EQ(UpdateAndDraw(near, renderer), FrameOutcome::Won);
    EXPECT_EQ(capture.Text(), "");  // the application prints the congratulation, not the goal
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);  // the winning frame draws no goal
}

TEST_F(WithPlayer, GoalIgnoresATouchingPlayerNotYetInTheMap)
{
    Goal near(&cube, &level);
    near.transform->Translate(glm::vec3(2.0f, 1.5f, 0.5f));
    // Rules out distance as the reason why the goal does not win below.
    ASSERT_TRUE(near.Intersects(*player));
    EXPECT_EQ(UpdateAndDraw(near, renderer), FrameOutcome::Running);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
}

} // namespace
