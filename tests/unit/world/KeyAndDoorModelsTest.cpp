// The committed key and door models in play, with the game's own box rules: a lying key is reached, a
// carried key meets a door before the player does, and a door closes its corridor.

#include "ShippedData.h"
#include "support/GameHarness.h"

#include "scene/Transformable.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

namespace {

using namespace ShippedData;

// The game's overlap test on one axis: inclusive, and the corners are never re-sorted, so a box
// turned inside out still touches when one of its ends lies inside the other box's range.
bool AxisOverlaps(float a, float a2, float b, float b2)
{
    return (a <= b && b <= a2) || (a <= b2 && b2 <= a2) || (b <= a && a <= b2) || (b <= a2 && a2 <= b2);
}

struct WorldBox {
    glm::vec3 minCorner;  // where the model's min corner ends up
    glm::vec3 maxCorner;
};

// The game's overlap test of two boxes: every axis overlaps.
bool Touches(const WorldBox& a, const WorldBox& b)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!AxisOverlaps(a.minCorner[axis], a.maxCorner[axis], b.minCorner[axis], b.maxCorner[axis])) {
            return false;
        }
    }
    return true;
}

// Carries the model box's two corners through `transform`, as the game's box nodes do.
WorldBox Place(const Box& box, const glm::mat4& transform)
{
    return {glm::vec3(transform * glm::vec4(box.low, 1.0f)),
            glm::vec3(transform * glm::vec4(box.high, 1.0f))};
}

// The player's box with the eye at `eye` and the view along a world axis: 0.3 wide, 0.25 below and above.
WorldBox PlayerBox(const glm::vec3& eye)
{
    return {eye - glm::vec3(0.15f, 0.15f, 0.25f), eye + glm::vec3(0.15f, 0.15f, 0.25f)};
}

// Where a carried key sits: 0.2 ahead of the eye along `forward` and 0.1 below, at 0.3 of its size,
// turned a quarter turn about x after three eighths of a turn about z.
glm::mat4 CarriedKeyTransform(const glm::vec3& eye, const glm::vec3& forward)
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), eye);
    m = glm::translate(m, forward * 0.2f);
    m = glm::translate(m, glm::vec3(0.0f, 0.0f, -0.1f));
    m = glm::scale(m, glm::vec3(0.3f));
    m = glm::rotate(m, 1.5707964f, glm::vec3(1, 0, 0));
    return glm::rotate(m, 2.3561945f, glm::vec3(0, 0, 1));
}

// Whether two transforms agree to rounding.
void ExpectNear(const glm::mat4& actual, const glm::mat4& expected, const std::string& what)
{
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(actual[column][row], expected[column][row], 1e-5f) << what << ", element " << column << "," << row;
        }
    }
}

// The game carries a key exactly where the model checks below put it: in the eye's own frame, 0.2 along
// the view and so on. Facing along a world axis without having turned (as every check below does), that
// is the world transform they use.
TEST(KeyModel, TheGameHoldsTheKeyWhereTheseChecksPutIt)
{
    GameHarness game("7 3\nWWWWWWW\nWSa000G\nWWWWWWW\n");
    Key& key = *game.map().keys.front();
    const auto carry = [&] {
        game.player().carriedKey = &key;
        key.holder = &game.player();
        game.player().HoldKey();
        return key.transform->worldTransform;
    };
    ExpectNear(carry(), CarriedKeyTransform(game.Eye(), game.Heading()), "facing the goal");
    for (int xrel : {300, 517, -900}) {
        game.MouseMotion(xrel);
        const glm::vec3 forward = glm::normalize(game.camera().target->LocalPosition());
        ExpectNear(carry(), game.camera().eye->worldTransform * CarriedKeyTransform(glm::vec3(0.0f), forward),
                   "turned by " + std::to_string(xrel));
    }
}

// A key lying in a cell touches a standing or crouching player over that cell, so it can be picked up.
TEST(KeyModel, LyingKeyIsReachedByAStandingOrCrouchingPlayer)
{
    Box key = ModelBox(ReadModel("models/mjolnir.obj"));
    ASSERT_GE(key.high.y, 0.15f);
    glm::mat4 lying = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(2.5f, 1.5f, 0.15f)), 1.5707964f,
                                  glm::vec3(1, 0, 0));
    for (float eyeHeight : {0.5f, 0.25f}) {
        EXPECT_TRUE(Touches(Place(key, lying), PlayerBox({2.5f, 1.5f, eyeHeight}))) << "eye at " << eyeHeight;
        EXPECT_TRUE(Touches(Place(key, lying), PlayerBox({2.5f + 0.2f, 1.5f - 0.2f, eyeHeight})))
            << "eye at " << eyeHeight << ", off centre";
    }
}

// A carried key must touch a closed door before the player's own box is stopped by it: with the
// player's front just short of the door, for every heading, height and place across the corridor.
TEST(KeyModel, CarriedKeyTouchesADoorBeforeThePlayerDoes)
{
    Box key = ModelBox(ReadModel("models/mjolnir.obj"));
    Box door = ModelBox(ReadModel("models/knot.txt"));
    const glm::vec3 headings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& forward : headings) {
        glm::vec3 across(-forward.y, forward.x, 0.0f);
        for (float eyeHeight : {0.5f, 0.25f, 1.01f}) {
            for (float offset : {0.0f, 0.3f, -0.3f}) {
                // The door's near side lies 0.16 ahead of the eye: the player's box (0.15) is still free.
                float nearSide = std::max(glm::dot(-forward, door.low), glm::dot(-forward, door.high));
                glm::vec3 doorCentre = forward * (0.16f + nearSide) + glm::vec3(0, 0, 0.5f);
                glm::vec3 eye = across * offset + glm::vec3(0, 0, eyeHeight);
                WorldBox doorBox = Place(door, glm::translate(glm::mat4(1.0f), doorCentre));
                ASSERT_FALSE(Touches(PlayerBox(eye), doorBox));
                EXPECT_TRUE(Touches(Place(key, CarriedKeyTransform(eye, forward)), doorBox))
                    << "heading " << forward.x << "," << forward.y << " eye " << eyeHeight << " offset "
                    << offset;
            }
        }
    }
}

// A door closes its corridor: wherever the player stands across it, crouched, standing or at the
// top of a jump, stepping into the door's cell meets the door.
TEST(DoorModel, StopsThePlayerAtAnyHeightAndPlaceAcrossTheCorridor)
{
    Box door = ModelBox(ReadModel("models/knot.txt"));
    WorldBox doorBox = Place(door, glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0.5f, 0.5f)));
    for (float eyeHeight : {0.25f, 0.5f, 1.01f}) {
        for (float across : {0.15f, 0.5f, 0.85f}) {
            EXPECT_TRUE(Touches(PlayerBox({0.0f, across, eyeHeight}), doorBox)) << eyeHeight << " " << across;
            EXPECT_TRUE(Touches(PlayerBox({across, 1.0f, eyeHeight}), doorBox)) << eyeHeight << " " << across;
        }
    }
}

}  // namespace
