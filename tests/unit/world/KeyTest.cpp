// A carried key opening its door, and a lying key's animation.

#include "PiecesFixture.h"
#include "WithPlayerFixture.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(carried.transform->parent.lock());
    EXPECT_FALSE(player->transform->HasChild(carried.transform));
    const glm::vec3 position = carried.transform->WorldPosition();
    EXPECT_NEAR(position.x, 0.0f, 1e-6f);
    EXPECT_NEAR(position.y, 0.001f, 1e-6f);
    EXPECT_NEAR(position.z, -3.0f, 1e-6f);
}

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
    EXPECT_EQ(door.openProgress, 0.5f);
    EXPECT_EQ(player->carriedKey, nullptr);
    EXPECT_EQ(carried.holder, nullptr);
    EXPECT_FALSE(carried.transform->parent.lock());
    EXPECT_NEAR(carried.transform->WorldPosition().z, -3.0f, 1e-6f);
}

// The bob of one update at a tick count, as the game's single- and double-precision steps give it.
struct BobCase {
    uint32_t ticks;
    float bob;
};

class KeyAnimation : public Pieces, public testing::WithParamInterface<BobCase> {};

// Pins the lying key's bob to the game's own float arithmetic at each clock value.
TEST_P(KeyAnimation, LyingKeySpinsAboutTheVerticalAndBobsWithTheClock)
{
    auto key = LyingKey('c', 2.5f, 1.5f, nullptr);
    platform.ticks = GetParam().ticks;
    UpdateAndDraw(*key, renderer);

    const glm::mat4& world = key->transform->worldTransform;
    EXPECT_NEAR(std::atan2(world[0][1], world[0][0]), 0.005f, 1e-6f);
    EXPECT_NEAR(world[0][2], 0.0f, 1e-6f);
    EXPECT_NEAR(world[1][2], 1.0f, 1e-6f);
    EXPECT_NEAR(world[3][0], 2.5f, 1e-6f);
    EXPECT_NEAR(world[3][1], 1.5f, 1e-6f);
    EXPECT_NEAR(world[3][2], 0.15f + GetParam().bob, 5e-8f);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
}

// The tick count is read as a signed 32-bit number: past 2^31 it counts as negative.
INSTANTIATE_TEST_SUITE_P(Bob, KeyAnimation,
                         testing::Values(BobCase{0, 0.001f}, BobCase{1100, -6.322105e-07f}, BobCase{2199, -0.001f},
                                         BobCase{3000000000u, 0.00028365536f},
                                         BobCase{4294967295u, 0.00099999900f}));

// Pins the lying key's spin per update, whatever the clock says.
TEST_F(Pieces, LyingKeyTurnsAFixedAmountEveryUpdate)
{
    auto key = LyingKey('a', 0.5f, 0.5f, nullptr);
    for (int update = 0; update < 100; ++update) {
        UpdateAndDraw(*key, renderer);
    }
    const glm::mat4& world = key->transform->worldTransform;
    EXPECT_NEAR(std::atan2(world[0][1], world[0][0]), 0.5f, 1e-4f);
}

TEST_F(Pieces, LyingKeyTouchingItsOwnDoorLeavesItClosed)
{
    Map level;
    auto door = StandingDoor('A', 1.5f, 1.5f);
    level.AddObject(door.get());
    auto key = LyingKey('a', 1.5f, 1.5f, &level);
    ASSERT_TRUE(key->Intersects(*door));
    for (int i = 0; i < 5; ++i) {
        UpdateAndDraw(*key, renderer);
        ASSERT_TRUE(key->Intersects(*door));
    }
    EXPECT_FALSE(door->opening);
    EXPECT_EQ(key->holder, nullptr);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 5u);
}

} // namespace
