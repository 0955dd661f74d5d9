/*
 * Checks how an object's box is built from its model's vertices, follows the object's node and
 * decides whether two objects overlap. The box is a pair of corner nodes under a root node, so a
 * turn can carry the low corner above the high one, and several tests pin the overlap answer for
 * such inverted boxes. BoxPair gives a test two fresh cubes, and AxisOverlap builds on it to play
 * one table of intervals on each axis. Later tests compare corners worked out without nodes to the
 * nodes' own, bit by bit.
 */
#include "WorldTestModels.h"

#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/GameObject.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two objects of a unit cube, boxed at identity, with their corner nodes at hand for direct placing.
class BoxPair : public testing::Test {
protected:
    // Declared before the objects, which keep its address: it is made before them and destroyed
    // after them.
    Model cube = WorldTestModels::Cube();
    GameObject first{&cube, nullptr};
    GameObject second{&cube, nullptr};

    // Puts a box's corners at the given world positions (the box root stays at identity).
    static void PlaceCorners(GameObject& object, const glm::vec3& low, const glm::vec3& high)
    {
        // The corners are set relative to their parents, so they are world positions only with the
        // object's own node at the origin.
        object.transform->SetPosition(glm::vec3(0.0f));
        object.GetBoundingBox()->minCorner->SetPosition(low);
        object.GetBoundingBox()->maxCorner->SetPosition(high);
    }
};

TEST_F(BoxPair, BoxIsBuiltAroundTheModelAtIdentityAndFollowsTheNode)
{
    EXPECT_EQ(first.GetBoundingBox()->minCorner->WorldPosition(), glm::vec3(-0.5f));
    EXPECT_EQ(first.GetBoundingBox()->maxCorner->WorldPosition(), glm::vec3(0.5f));
    EXPECT_TRUE(first.GetBoundingBox()->root->IsChildOf(first.transform));

    first.transform->Translate(glm::vec3(4.0f, 2.0f, 1.0f));
    first.transform->Scale(0.5f);
    // Scaled by a half, the corner at -0.5 lies 0.25 from the centre: 4 - 0.25 = 3.75 on x.
    EXPECT_EQ(first.GetBoundingBox()->minCorner->WorldPosition(), glm::vec3(3.75f, 1.75f, 0.75f));
    EXPECT_EQ(first.GetBoundingBox()->maxCorner->WorldPosition(), glm::vec3(4.25f, 2.25f, 1.25f));
}

TEST_F(BoxPair, RebuildingUsesTheNodesPlacementAndDropsTheOldBox)
{
    first.transform->Translate(glm::vec3(10.0f, 0.0f, 0.0f));
    // Holding the old box keeps its root alive after the rebuild, so the node can still be looked
    // for among the children.
    const std::shared_ptr<BoundingBox> old = first.GetBoundingBox();
    first.UpdateBoundingBox({{1, 2, 3, 1}, {-1, 5, 0, 1}, {0, 0, 7, 1}});

    // The corners' local positions already include the node's placement: the points reach from -1
    // to 1 on x, and the node at 10 makes that 9 to 11.
    EXPECT_EQ(first.GetBoundingBox()->minCorner->LocalPosition(), glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(first.GetBoundingBox()->maxCorner->LocalPosition(), glm::vec3(11.0f, 5.0f, 7.0f));
    // The new root takes the old one's place; a second child would mean that boxes pile up with
    // every rebuild.
    EXPECT_EQ(first.transform->children.size(), 1u);
    EXPECT_FALSE(first.transform->HasChild(old->root));
}

TEST(BoundingBox, CornersTakeTheExtremesOfEveryAxisIgnoringW)
{
    // No single point is a corner: the low one takes x from the second point, y from the first and
    // z from the third. The uneven w values would show if they were compared or divided by.
    const BoundingBox box({{3, -1, 2, 9}, {-2, 4, 2, -9}, {0, 0, -5, 0}});
    EXPECT_EQ(box.minCorner->WorldPosition(), glm::vec3(-2, -1, -5));
    EXPECT_EQ(box.maxCorner->WorldPosition(), glm::vec3(3, 4, 2));
    EXPECT_TRUE(box.minCorner->IsChildOf(box.root));
    EXPECT_TRUE(box.maxCorner->IsChildOf(box.root));
}

// One axis of an overlap case: this box's ends (low, high) and the other's, as placed in the world.
struct AxisCase {
    std::string name;
    // The low end may lie above the high one; such an inverted interval is a case of its own.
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
        // Only the axis under test changes; on the other two both boxes keep 0 to 1, so the answer
        // hangs on this axis alone.
        low[axis] = c.low;
        high[axis] = c.high;
        otherLow[axis] = c.otherLow;
        otherHigh[axis] = c.otherHigh;
        PlaceCorners(first, low, high);
        PlaceCorners(second, otherLow, otherHigh);
        EXPECT_EQ(first.Intersects(second), c.overlaps) << "axis " << axis;
        // Overlap must not depend on which object is asked, also where just one of the boxes is
        // inverted.
        EXPECT_EQ(second.Intersects(first), c.overlaps) << "axis " << axis << ", reversed";
    }
}

// Two intervals overlap when at least one end of either lies in the other's low to high, ends
// included. For 0 to 1 against 0.5 to -1, the other's low end 0.5 is in range, so they overlap. An
// interval from 1 down to 0 contains no value at all, so two of them never overlap. With 3 to -3
// against 0 to 1, neither 3 nor -3 lies in 0 to 1, and nothing lies in the inverted one.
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
        // Test names may hold only letters and digits, so "Apart by a hair" becomes
        // "Apartbyahair". Names in the table must still differ once their spaces are gone. The
        // cast is needed because isalnum is undefined for negative values.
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
    // The turn carries the corner at (-0.5, -0.5) to (0.5, 0.5) and the other one back, while z
    // stays as it was.
    first.transform->Rotate(3.14159265f, glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 low = first.GetBoundingBox()->minCorner->WorldPosition();
    const glm::vec3 high = first.GetBoundingBox()->maxCorner->WorldPosition();
    EXPECT_GT(low.x, high.x);
    EXPECT_GT(low.y, high.y);
    EXPECT_LT(low.z, high.z);

    // Against a somewhat larger plain box at the same spot, the inverted ends lie in range...
    Model larger = WorldTestModels::Cube(1.2f);
    // The larger cube reaches from -0.6 to 0.6, so the turned box's ends at 0.5 and -0.5 both lie
    // inside it.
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
    // An empty model does get a box, so a check for a missing box is not enough to make the object
    // touch nothing.
    ASSERT_NE(hollow.GetBoundingBox(), nullptr);
    EXPECT_FALSE(hollow.Intersects(first));
    EXPECT_FALSE(first.Intersects(hollow));
}

// Bitwise, so NaN corners compare too.
bool SameBits(const glm::vec3& a, const glm::vec3& b)
{
    // With == a NaN would differ from itself and -0 would equal 0; comparing the bytes settles
    // both. A vec3 is three floats with no padding between them.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// An object's box nodes are made only when asked for; until then its corners are worked out from the
// object's node. Whatever was done to the node, the two must agree to the bit with boxes whose nodes were
// made before the edits and after them.
TEST(BoundingBox, CornersBeforeTheNodesAreMadeEqualTheNodes)
{
    struct Case {
        const char* name;
        bool emptyModel;
        // A plain function pointer is enough because the edits capture nothing; only one of them
        // uses the parent.
        void (*edit)(Transformable& node, const std::shared_ptr<Transformable>& parent);
    };
    const Case cases[] = {
        {"untouched", false, [](Transformable&, const std::shared_ptr<Transformable>&) {}},
        {"wall block", false,
         [](Transformable& node, const std::shared_ptr<Transformable>&) {
             node.Scale(glm::vec3(1.0f, 1.0f, 1.3f));
             node.Translate(glm::vec3(255.5f, 131.5f, 0.5f));
         }},
        {"turned and scaled", false,
         [](Transformable& node, const std::shared_ptr<Transformable>&) {
             node.Translate(glm::vec3(3.5f, 7.5f, 0.5f));
             node.Rotate(0.1f, glm::vec3(0.0f, 0.0f, 1.0f));
             node.Rotate(1.3f, glm::vec3(1.0f, 0.2f, 0.0f));
             node.Scale(0.0045f);
         }},
        {"under a moving parent", false,
         [](Transformable& node, const std::shared_ptr<Transformable>& parent) {
             node.Scale(0.3f);
             // The parent moves after the node is attached, so the node's world placement has to
             // follow a change made above it.
             node.SetParent(parent);
             parent->Translate(glm::vec3(12.25f, -3.0f, 0.7f));
             parent->Rotate(2.0f, glm::vec3(0.0f, 0.0f, 1.0f));
         }},
        {"far off, turned and stretched", false,
         [](Transformable& node, const std::shared_ptr<Transformable>&) {
             node.Translate(glm::vec3(16777.3f, -3.0e5f, 0.1f));
             node.Rotate(0.7f, glm::vec3(0.3f, 0.9f, 0.2f));
             node.Scale(glm::vec3(3.1f, 0.013f, 7.7f));
             node.Rotate(-2.2f, glm::vec3(0.5f, -0.1f, 0.8f));
         }},
        {"scaled to nothing", false, [](Transformable& node, const std::shared_ptr<Transformable>&) { node.Scale(0.0f); }},
        {"overflowing", false,
         [](Transformable& node, const std::shared_ptr<Transformable>&) {
             node.Translate(glm::vec3(1e30f, 0.0f, -1e30f));
             node.Scale(1e30f);
         }},
        {"empty model", true,
         [](Transformable& node, const std::shared_ptr<Transformable>&) { node.Translate(glm::vec3(1.0f, 2.0f, 3.0f)); }},
    };
    for (const Case& c : cases) {
        Model model = c.emptyModel ? Model{} : WorldTestModels::Cube(0.8f);
        // Three equal objects that differ only in when their box nodes are made: never before its
        // corners are read, before the edit, and after the edit.
        GameObject waiting(&model, nullptr);
        GameObject madeFirst(&model, nullptr);
        // More than a check: asking for the box is what makes its nodes, so this must stay ahead
        // of the edits.
        ASSERT_NE(madeFirst.GetBoundingBox(), nullptr) << c.name;
        GameObject madeAfter(&model, nullptr);
        // One parent each, because an edit may move the parent, and a shared one would be moved
        // three times.
        const auto waitingParent = std::make_shared<Transformable>();
        const auto firstParent = std::make_shared<Transformable>();
        const auto afterParent = std::make_shared<Transformable>();
        c.edit(*waiting.transform, waitingParent);
        c.edit(*madeFirst.transform, firstParent);
        c.edit(*madeAfter.transform, afterParent);

        glm::vec3 low, high;
        // Must come before anything asks this object for its box, or the corners would no longer
        // be the ones worked out without nodes.
        ASSERT_TRUE(waiting.BoxCorners(low, high)) << c.name;
        for (const GameObject* made : {&madeFirst, &madeAfter}) {
            // For madeAfter this is the first request, so its nodes are made here, from an already
            // edited node.
            const BoundingBox& box = *made->GetBoundingBox();
            EXPECT_TRUE(SameBits(low, box.minCorner->WorldPosition())) << c.name;
            EXPECT_TRUE(SameBits(high, box.maxCorner->WorldPosition())) << c.name;
            EXPECT_TRUE(box.root->IsChildOf(made->transform)) << c.name;
            glm::vec3 madeLow, madeHigh;
            // With the nodes in place BoxCorners must still give the same bits as it gave without
            // them.
            ASSERT_TRUE(made->BoxCorners(madeLow, madeHigh)) << c.name;
            EXPECT_TRUE(SameBits(madeLow, low) && SameBits(madeHigh, high)) << c.name;
        }
        // The answer itself differs from case to case; what counts is that it is the same with and
        // without nodes made early.
        EXPECT_EQ(waiting.Intersects(madeAfter), madeFirst.Intersects(madeAfter)) << c.name;
    }
}

TEST(BoundingBox, ModelCountBeyondItsDataIsNotRead)
{
    Model model = WorldTestModels::Cube(2.0f);
    model.vertexCount = 1000;  // claims far more vertices than the data holds
    GameObject object(&model, nullptr);
    // The box comes from the vertices the data does hold: a cube of side 2 reaches from -1 to 1.
    EXPECT_EQ(object.GetBoundingBox()->minCorner->WorldPosition(), glm::vec3(-1.0f));
    EXPECT_EQ(object.GetBoundingBox()->maxCorner->WorldPosition(), glm::vec3(1.0f));
}

} // namespace
