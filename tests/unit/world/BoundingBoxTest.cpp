#include "WorldTestModels.h"

#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/GameObject.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two objects of a unit cube, boxed at identity, with their corner nodes at hand for direct placing.
class BoxPair : public testing::Test {
protected:
    Model cube = WorldTestModels::Cube();
    GameObject first{&cube, nullptr};
    GameObject second{&cube, nullptr};

    // Puts a box's corners at the given world positions (the box root stays at identity).
    static void PlaceCorners(GameObject& object, const glm::vec3& low, const glm::vec3& high)
    {
        object.transform->SetPosition(glm::vec3(0.0f));
        object.boundingBox->minCorner->SetPosition(low);
        object.boundingBox->maxCorner->SetPosition(high);
    }
};

TEST_F(BoxPair, BoxIsBuiltAroundTheModelAtIdentityAndFollowsTheNode)
{
    EXPECT_EQ(first.boundingBox->minCorner->WorldPosition(), glm::vec3(-0.5f));
    EXPECT_EQ(first.boundingBox->maxCorner->WorldPosition(), glm::vec3(0.5f));
    EXPECT_TRUE(first.boundingBox->root->IsChildOf(first.transform));

    first.transform->Translate(glm::vec3(4.0f, 2.0f, 1.0f));
    first.transform->Scale(0.5f);
    EXPECT_EQ(first.boundingBox->minCorner->WorldPosition(), glm::vec3(3.75f, 1.75f, 0.75f));
    EXPECT_EQ(first.boundingBox->maxCorner->WorldPosition(), glm::vec3(4.25f, 2.25f, 1.25f));
}

TEST_F(BoxPair, RebuildingUsesTheNodesPlacementAndDropsTheOldBox)
{
    first.transform->Translate(glm::vec3(10.0f, 0.0f, 0.0f));
    const std::shared_ptr<BoundingBox> old = first.boundingBox;
    first.UpdateBoundingBox({{1, 2, 3, 1}, {-1, 5, 0, 1}, {0, 0, 7, 1}});

    EXPECT_EQ(first.boundingBox->minCorner->LocalPosition(), glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(first.boundingBox->maxCorner->LocalPosition(), glm::vec3(11.0f, 5.0f, 7.0f));
    EXPECT_EQ(first.transform->children.size(), 1u);
    EXPECT_FALSE(first.transform->HasChild(old->root));
}

TEST(BoundingBox, CornersTakeTheExtremesOfEveryAxisIgnoringW)
{
    const BoundingBox box({{3, -1, 2, 9}, {-2, 4, 2, -9}, {0, 0, -5, 0}});
    EXPECT_EQ(box.minCorner->WorldPosition(), glm::vec3(-2, -1, -5));
    EXPECT_EQ(box.maxCorner->WorldPosition(), glm::vec3(3, 4, 2));
    EXPECT_TRUE(box.minCorner->IsChildOf(box.root));
    EXPECT_TRUE(box.maxCorner->IsChildOf(box.root));
}

// One axis of an overlap case: this box's ends (low, high) and the other's, as placed in the world.
struct AxisCase {
    std::string name;
    float low, high, otherLow, otherHigh;
    bool overlaps;
};

class AxisOverlap : public BoxPair, public testing::WithParamInterface<AxisCase> {};

// Every case is played on x, y and z in turn, the other two axes overlapping plainly.
TEST_P(AxisOverlap, DecidesOnEachAxis)
{
    const AxisCase& c = GetParam();
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 low(0.0f), high(1.0f), otherLow(0.0f), otherHigh(1.0f);
        low[axis] = c.low;
        high[axis] = c.high;
        otherLow[axis] = c.otherLow;
        otherHigh[axis] = c.otherHigh;
        PlaceCorners(first, low, high);
        PlaceCorners(second, otherLow, otherHigh);
        EXPECT_EQ(first.Intersects(second), c.overlaps) << "axis " << axis;
        EXPECT_EQ(second.Intersects(first), c.overlaps) << "axis " << axis << ", reversed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Intersects, AxisOverlap,
    testing::Values(
        AxisCase{"Touching faces", 0.0f, 1.0f, 1.0f, 2.0f, true},
        AxisCase{"Apart by a hair", 0.0f, 1.0f, 1.0001f, 2.0f, false},
        AxisCase{"Other entirely below", 0.0f, 1.0f, -3.0f, -1.0f, false},
        AxisCase{"Contained", 0.0f, 4.0f, 1.0f, 2.0f, true},
        AxisCase{"Containing", 1.0f, 2.0f, 0.0f, 4.0f, true},
        AxisCase{"Equal", 0.0f, 1.0f, 0.0f, 1.0f, true},
        AxisCase{"Same point", 2.0f, 2.0f, 2.0f, 2.0f, true},
        // An inverted box (low end above high end) overlaps only through the case that holds alone here.
        AxisCase{"Only the others low end in range", 0.0f, 1.0f, 0.5f, -1.0f, true},
        AxisCase{"Only the others high end in range", 0.0f, 1.0f, 2.0f, 0.5f, true},
        AxisCase{"Only this low end in range", 0.5f, -1.0f, 0.0f, 1.0f, true},
        AxisCase{"Only this high end in range", 2.0f, 0.5f, 0.0f, 1.0f, true},
        AxisCase{"Both inverted over one span", 1.0f, 0.0f, 1.0f, 0.0f, false},
        AxisCase{"Inverted spanning the other", 3.0f, -3.0f, 0.0f, 1.0f, false}),
    [](const testing::TestParamInfo<AxisCase>& info) {
        std::string name;
        for (char ch : info.param.name) {
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                name += ch;
            }
        }
        return name;
    });

TEST_F(BoxPair, HalfTurnAboutZInvertsXAndY)
{
    first.transform->Rotate(3.14159265f, glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 low = first.boundingBox->minCorner->WorldPosition();
    const glm::vec3 high = first.boundingBox->maxCorner->WorldPosition();
    EXPECT_GT(low.x, high.x);
    EXPECT_GT(low.y, high.y);
    EXPECT_LT(low.z, high.z);

    // Against a somewhat larger plain box at the same spot, the inverted ends lie in range...
    Model larger = WorldTestModels::Cube(1.2f);
    GameObject plain(&larger, nullptr);
    EXPECT_TRUE(first.Intersects(plain));
    // ...but two half-turned boxes at one spot have no end in each other's range.
    second.transform->Rotate(3.14159265f, glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(first.Intersects(second));
}

TEST_F(BoxPair, ObjectsWithoutABoxOrWithAnEmptyModelTouchNothing)
{
    GameObject unboxed;
    EXPECT_FALSE(first.Intersects(unboxed));
    EXPECT_FALSE(unboxed.Intersects(first));

    Model empty;
    GameObject hollow(&empty, nullptr);
    ASSERT_NE(hollow.boundingBox, nullptr);
    EXPECT_FALSE(hollow.Intersects(first));
    EXPECT_FALSE(first.Intersects(hollow));
}

TEST(BoundingBox, ModelCountBeyondItsDataIsNotRead)
{
    Model model = WorldTestModels::Cube(2.0f);
    model.vertexCount = 1000;  // claims far more vertices than the data holds
    GameObject object(&model, nullptr);
    EXPECT_EQ(object.boundingBox->minCorner->WorldPosition(), glm::vec3(-1.0f));
    EXPECT_EQ(object.boundingBox->maxCorner->WorldPosition(), glm::vec3(1.0f));
}

} // namespace
