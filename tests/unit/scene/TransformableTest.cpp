/*
 * Exercises Transformable nodes held by shared_ptr: construction, local edits, parent and child
 * links, and the release of nodes. Parameterized suites feed one row of data, often with a lambda,
 * to a shared test body that builds fresh nodes and compares matrices. The hierarchy tests change
 * links and then read world positions, with weak_ptr watching whether a node is still alive. A
 * replaced operator new feeds a counter that is switched on only around a measured action, which
 * is how the edits are shown to allocate nothing. The final test expects the process to exit, so
 * it runs as a death test.
 */
#include "scene/Transformable.h"

#include "support/ConsoleCapture.h"

#include "core/Console.h"

#include <cstdio>
#include <string_view>

#include <glm/gtc/constants.hpp>
#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

// Counts global allocations, but only while a test asks for it. This replacement is program-wide, so no
// other test file may replace operator new. The deletes stay out of line: inlined into callers, GCC
// would pair their free with a new-expression and warn of a mismatch.
namespace {
// Read by operator new on each allocation and switched by AllocationsDuring. Both variables are
// plain, so a measured action must not share its time with allocations on other threads.
bool countingAllocations = false;
std::size_t allocationCount = 0;
} // namespace

// The library's default array and nothrow forms forward to this one, so their allocations are
// counted too. Over-aligned allocations take another overload and are not.
void* operator new(std::size_t size)
{
    if (countingAllocations) {
        ++allocationCount;
    }
    // malloc(0) may return null, which would look like a failure here. Asking for 1 byte gives an
    // empty request a real address, as operator new must.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    // The plain form of operator new may not return null, so failure has to leave as an exception.
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    // The memory came from malloc in operator new, so it has to go back through free. Deleting
    // null is fine, as free ignores it.
    std::free(memory);
}

// The compiler may call this form when it knows the size. The size goes unused because free needs
// only the pointer.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using Node = std::shared_ptr<Transformable>;
using Edit = std::function<void(Transformable&)>;

// The float nearest to a quarter turn, so its cosine comes out near -4e-8 and not 0. Matrices
// built from it are therefore compared with a small tolerance.
const float halfPi = glm::half_pi<float>();

// The number of global allocations made while `action` runs.
std::size_t AllocationsDuring(const std::function<void()>& action)
{
    // A lambda is converted to std::function by the caller before this point, so an allocation
    // made by that conversion is wiped by the reset and does not count towards the action.
    allocationCount = 0;
    countingAllocations = true;
    action();
    countingAllocations = false;
    return allocationCount;
}

// Compares all 16 elements; a tolerance of 0 asks for exact equality.
void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, float tolerance, const std::string& what)
{
    // glm indexes by column first, so the printed number 4 * c + r is the position in column-major
    // order. Element 12, for example, is the x translation. EXPECT_NEAR does not stop the loop, so
    // one run reports each element that differs.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(actual[c][r], expected[c][r], tolerance) << what << ", element " << 4 * c + r;
        }
    }
}

// A matrix from its four columns.
glm::mat4 Columns(glm::vec4 c0, glm::vec4 c1, glm::vec4 c2, glm::vec4 c3)
{
    return glm::mat4(c0, c1, c2, c3);
}

// A pure translation built element by element.
glm::mat4 Translation(float x, float y, float z)
{
    // The position goes into the fourth column because glm multiplies column vectors from the
    // left: the w of 1 in a point picks up this column.
    return Columns({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1});
}

// Right-hand-rule rotation in double precision from the vector form v c + (a x v) s + a (a.v)(1 - c),
// independent of how the game writes the matrix entries.
glm::mat4 ReferenceRotation(double angle, glm::dvec3 axis)
{
    // Scales the axis to length 1, which the formula needs. The axis must not be zero, as its
    // length is the divisor.
    const glm::dvec3 a = axis / std::sqrt(glm::dot(axis, axis));
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    glm::dmat4 rotation(1.0);
    // Each column of a rotation matrix is the image of one basis vector. For a quarter turn about
    // z, column 0 starts from v = (1, 0, 0), a x v is (0, 1, 0), and the column becomes (0, 1, 0).
    for (int column = 0; column < 3; ++column) {
        glm::dvec3 v(0.0);
        v[column] = 1.0;
        rotation[column] = glm::dvec4(v * c + glm::cross(a, v) * s + a * glm::dot(a, v) * (1.0 - c), 0.0);
    }
    // Narrowing to float happens once, at the end, so the reference carries hardly more than a
    // single rounding.
    return glm::mat4(rotation);
}

TEST(TransformableConstruction, StartsDetachedAtIdentityOrAtTheGivenPosition)
{
    const Node plain = std::make_shared<Transformable>();
    EXPECT_EQ(plain->localTransform, glm::mat4(1.0f));
    EXPECT_EQ(plain->worldTransform, glm::mat4(1.0f));
    EXPECT_EQ(plain->parent.lock(), nullptr);
    EXPECT_TRUE(plain->children.empty());

    // The constructor has to fill the world transform as well, since nothing here calls
    // UpdateWorldTransform before both are compared.
    const Node placed = std::make_shared<Transformable>(glm::vec3(1, 2, 3));
    ExpectMatrixNear(placed->localTransform, Translation(1, 2, 3), 0.0f, "local");
    ExpectMatrixNear(placed->worldTransform, Translation(1, 2, 3), 0.0f, "world");
    EXPECT_EQ(placed->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(placed->WorldPosition(), glm::vec3(1, 2, 3));
}

// One edit sequence applied to a fresh node at identity, with the matrix it must leave behind.
struct EditCase {
    std::string name;
    Edit edit;
    glm::mat4 expected;  // the local transform afterwards
    // Zero where the arithmetic is exact in float, and 1e-6 where a quarter turn brings in a sine
    // and cosine.
    float tolerance;
};

class TransformableEdit : public testing::TestWithParam<EditCase> {};

// Each edit multiplies on the right, so it acts in the node's own current frame.
TEST_P(TransformableEdit, MultipliesOnTheRightAndKeepsTheWorldCurrent)
{
    const EditCase& c = GetParam();
    const Node node = std::make_shared<Transformable>();
    c.edit(*node);
    ExpectMatrixNear(node->localTransform, c.expected, c.tolerance, c.name);
    // A node without a parent has its local transform as its world transform. The test makes no
    // update call, so each edit must have refreshed the world itself.
    EXPECT_EQ(node->worldTransform, node->localTransform) << c.name;
}

// The names given to gtest come from the index, because it accepts only letters, digits and
// underscores there. The readable name with its spaces appears in the failure messages.
INSTANTIATE_TEST_SUITE_P(
    Edits, TransformableEdit,
    testing::Values(
        EditCase{"translate", [](Transformable& n) { n.Translate({1, 2, 3}); }, Translation(1, 2, 3), 0.0f},
        EditCase{"translations add up",
                 [](Transformable& n) {
                     n.Translate({1, 2, 3});
                     // The sums are 1 - 4 = -3, 2 + 0.5 = 2.5 and 3 + 1 = 4, all exact in float,
                     // so no tolerance is needed.
                     n.Translate({-4, 0.5f, 1});
                 },
                 Translation(-3, 2.5f, 4), 0.0f},
        EditCase{"rotate then translate moves along the rotated x axis",
                 [](Transformable& n) {
                     // The quarter turn about z carries the node's x axis onto y, so the later
                     // step of (1, 0, 0) ends at (0, 1, 0).
                     n.Rotate(halfPi, {0, 0, 1});
                     n.Translate({1, 0, 0});
                 },
                 Columns({0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 1}), 1e-6f},
        EditCase{"translate then rotate keeps the position",
                 [](Transformable& n) {
                     // The same two edits in the other order: the step is taken while the axes are
                     // still unturned, so the position stays (1, 0, 0).
                     n.Translate({1, 0, 0});
                     n.Rotate(halfPi, {0, 0, 1});
                 },
                 Columns({0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}), 1e-6f},
        EditCase{"scale after rotate scales the rotated axes",
                 [](Transformable& n) {
                     // Scaling on the right multiplies whole columns. Column 0 is (0, 1, 0) after
                     // the turn and becomes (0, 2, 0); column 1 goes from (-1, 0, 0) to (-3, 0,
                     // 0).
                     n.Rotate(halfPi, {0, 0, 1});
                     n.Scale(glm::vec3(2, 3, 4));
                 },
                 Columns({0, 2, 0, 0}, {-3, 0, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}), 1e-6f},
        EditCase{"uniform scale",
                 [](Transformable& n) { n.Scale(0.5f); },
                 Columns({0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}), 0.0f},
        EditCase{"SetPosition after rotate and scale leaves a pure translation",
                 [](Transformable& n) {
                     // These edits give SetPosition a translation, a rotation and a scale to
                     // discard. It replaces the whole local matrix, not just column 3.
                     n.Translate({7, 8, 9});
                     n.Rotate(0.3f, {1, 2, 3});
                     n.Scale(glm::vec3(2, 0.5f, 3));
                     n.SetPosition({4, 5, 6});
                 },
                 Translation(4, 5, 6), 0.0f}),
    [](const testing::TestParamInfo<EditCase>& info) { return "Case" + std::to_string(info.index); });

// The axis need not have length 1, but it must not be zero, because ReferenceRotation divides by
// its length.
struct RotationCase {
    float angle;
    glm::vec3 axis;
    Edit before;  // what the node held before the rotation
};

class TransformableRotation : public testing::TestWithParam<RotationCase> {};

// The rotation is right-handed, only the axis direction counts, and it leaves column 3 alone.
TEST_P(TransformableRotation, MatchesTheRightHandRuleAboutTheNormalisedAxis)
{
    const RotationCase& c = GetParam();
    const Node node = std::make_shared<Transformable>();
    c.before(*node);
    // Taken after the preparing edit and before the rotation, so that the expected matrix can be
    // built from what the node really held.
    const glm::mat4 start = node->localTransform;
    node->Rotate(c.angle, c.axis);
    // The reference stands on the right of the start matrix because an edit acts in the node's own
    // frame. With the factors swapped, the prepared case would no longer match.
    const glm::mat4 expected = start * ReferenceRotation(c.angle, glm::dvec3(c.axis));
    ExpectMatrixNear(node->localTransform, expected, 2e-6f, "rotation");
    // Compared exactly: the rotation may not disturb the position even by a rounding error.
    EXPECT_EQ(node->localTransform[3], start[3]);
}

// Stands in for "no preparation". A default-made std::function would throw std::bad_function_call
// when the test calls it.
const Edit untouched = [](Transformable&) {};

INSTANTIATE_TEST_SUITE_P(
    Rotations, TransformableRotation,
    testing::Values(RotationCase{halfPi, {0, 0, 1}, untouched}, RotationCase{halfPi, {1, 0, 0}, untouched},
                    RotationCase{-glm::pi<float>() / 3, {0, 1, 0}, untouched},
                    RotationCase{0.7f, {0, 1, 1}, untouched}, RotationCase{1.2f, {2, -3, 6}, untouched},
                    RotationCase{0.5f, {0, 0, 5},
                                 [](Transformable& n) {
                                     // Leaves a start matrix with a position, unequal scales and a
                                     // turn, so an error in multiplication order or in the
                                     // handling of existing columns shows up. From identity, both
                                     // orders would give the same result.
                                     n.Translate({1, 2, 3});
                                     n.Scale(glm::vec3(2, 1, 0.5f));
                                     n.Rotate(0.4f, {1, 1, 0});
                                 }}));

// Two axes that point the same way but differ in length.
struct AxisPair {
    glm::vec3 axis;
    glm::vec3 sameDirection;
    float tolerance;
};

class TransformableAxis : public testing::TestWithParam<AxisPair> {};

// Both nodes start at identity and turn by the same 0.9 radian, so a difference beyond the
// tolerance can come only from how the axis length is treated.
TEST_P(TransformableAxis, OnlyTheDirectionOfTheAxisMatters)
{
    const AxisPair& c = GetParam();
    const Node first = std::make_shared<Transformable>();
    const Node second = std::make_shared<Transformable>();
    first->Rotate(0.9f, c.axis);
    second->Rotate(0.9f, c.sameDirection);
    ExpectMatrixNear(first->localTransform, second->localTransform, c.tolerance, "same direction");
}

// In the last pair the second axis is 0.2 times the first, so the lengths are 1.4 and 7. The first
// pair is written to four decimals and gets the widest tolerance.
INSTANTIATE_TEST_SUITE_P(Axes, TransformableAxis,
                         testing::Values(AxisPair{{0, 1, 1}, {0, 0.7071f, 0.7071f}, 1e-4f},
                                         AxisPair{{0, 0, 1}, {0, 0, 5}, 1e-6f},
                                         AxisPair{{2, -3, 6}, {0.4f, -0.6f, 1.2f}, 1e-6f}));

TEST(TransformableScale, RepeatedShrinkIsGeometricAboutTheNodeOrigin)
{
    const Node node = std::make_shared<Transformable>(glm::vec3(1, 2, 3));
    float size = 1.0f;
    // The running product in size repeats in float what the node should do to its diagonal.
    // EXPECT_FLOAT_EQ allows a few units in the last place at each step.
    for (int step = 1; step <= 20; ++step) {
        node->Scale(0.9f);
        size *= 0.9f;
        EXPECT_FLOAT_EQ(node->localTransform[0][0], size) << "step " << step;
        EXPECT_FLOAT_EQ(node->localTransform[1][1], size) << "step " << step;
        EXPECT_FLOAT_EQ(node->localTransform[2][2], size) << "step " << step;
        // Scaling happens about the node's own origin, so the position must stay exactly (1, 2, 3)
        // however small the node becomes.
        EXPECT_EQ(node->localTransform[3], glm::vec4(1, 2, 3, 1)) << "step " << step;
    }
    // Ties the float product to a value computed in double, about 0.1216, so the loop is not
    // merely compared with its own rounding.
    EXPECT_NEAR(size, std::pow(0.9, 20), 1e-6);
}

TEST(TransformableHierarchy, ParentingKeepsTheLocalTransformWithoutCompensating)
{
    const Node parent = std::make_shared<Transformable>(glm::vec3(0, 0, 0.5f));
    const Node child = std::make_shared<Transformable>(glm::vec3(3, 0, 0.5f));
    child->SetParent(parent);
    EXPECT_EQ(child->LocalPosition(), glm::vec3(3, 0, 0.5f));
    // The depths add, 0.5 + 0.5 = 1. The child shifts in the world when it is linked, because its
    // local transform is kept and not adjusted to hold the old place.
    EXPECT_EQ(child->WorldPosition(), glm::vec3(3, 0, 1));
    EXPECT_TRUE(parent->HasChild(child));
    EXPECT_TRUE(child->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(child));
}

TEST(TransformableHierarchy, WorldIsTheParentWorldTimesTheLocal)
{
    const Node root = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    root->Rotate(halfPi, {0, 0, 1});
    const Node child = std::make_shared<Transformable>(glm::vec3(2, 0, 0));
    child->Scale(3.0f);
    child->SetParent(root);
    const Node grandchild = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    grandchild->SetParent(child);
    // Exact equality, so the stored world must have the same bits as parent world times local, in
    // that order.
    EXPECT_EQ(child->worldTransform, root->worldTransform * child->localTransform);
    EXPECT_EQ(grandchild->worldTransform, child->worldTransform * grandchild->localTransform);
    // (1, 0, 0) then turned a quarter: the child sits 2 along y, the grandchild 3 further (scaled by 3).
    EXPECT_NEAR(glm::distance(grandchild->WorldPosition(), glm::vec3(1, 5, 0)), 0.0f, 1e-5f);
}

// A root with two children holding three children each: 8 descendants.
class Subtree : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so edits to the tree in one test never reach
    // another.
    void SetUp() override
    {
        root = std::make_shared<Transformable>(glm::vec3(0, 0, 0.5f));
        for (int branch = 0; branch < 2; ++branch) {
            // The two middles stand at x = 1 and x = 2 under the root's z of 0.5. Their leaves
            // stand at y = 1, 2 and 3 above them.
            const Node middle = std::make_shared<Transformable>(glm::vec3(float(branch + 1), 0, 0));
            middle->SetParent(root);
            // Each middle goes in ahead of its own leaves, which gives middles at indices 0 and 4
            // and leaves at 1 to 3 and 5 to 7. Tests below rely on 0 being a middle and 1 its
            // first leaf.
            descendants.push_back(middle);
            for (int leaf = 0; leaf < 3; ++leaf) {
                const Node end = std::make_shared<Transformable>(glm::vec3(0, float(leaf + 1), 0));
                end->SetParent(middle);
                descendants.push_back(end);
            }
        }
    }

    // Results follow the order of descendants, so lists taken before and after an edit can be
    // compared index by index.
    std::vector<glm::vec3> WorldPositions() const
    {
        std::vector<glm::vec3> positions;
        for (const Node& node : descendants) {
            positions.push_back(node->WorldPosition());
        }
        return positions;
    }

    // Has to be held here, since a child refers to its parent only weakly and would not keep the
    // root alive.
    Node root;
    std::vector<Node> descendants;
};

TEST_F(Subtree, TranslatingTheRootMovesEveryDescendantBeforeReturning)
{
    const std::vector<glm::vec3> before = WorldPositions();
    root->Translate({1, -2, 3});
    const std::vector<glm::vec3> after = WorldPositions();
    // Stops the test if the fixture has another size. With an empty list the loop would check
    // nothing and still pass.
    ASSERT_EQ(after.size(), 8u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i] + glm::vec3(1, -2, 3)) << "descendant " << i;
    }
}

TEST_F(Subtree, WritingTheLocalTransformDirectlyShowsAfterUpdateWorldTransform)
{
    // Assigning the public field bypasses the edit methods, so nothing is propagated yet and the
    // next check still sees the old world position.
    root->localTransform = Translation(10, 0, 0);
    EXPECT_EQ(descendants[0]->WorldPosition(), glm::vec3(1, 0, 0.5f));
    root->UpdateWorldTransform();
    // The x values add to 1 + 10 = 11, and z falls to 0 because the new matrix replaced the root's
    // old offset of 0.5.
    EXPECT_EQ(descendants[0]->WorldPosition(), glm::vec3(11, 0, 0));
    EXPECT_EQ(descendants[1]->WorldPosition(), glm::vec3(11, 1, 0));
}

TEST_F(Subtree, EditsAllocateNothing)
{
    // Proves first that the counting operator new is the one in use. If it were not, the zero
    // counts below would mean nothing.
    Node sink;
    ASSERT_GT(AllocationsDuring([&] { sink = std::make_shared<Transformable>(); }), 0u) << "the counter is not live";
    // Built before counting starts, so the strings and function objects in the table do not add to
    // the totals.
    const std::vector<std::pair<std::string, Edit>> edits{
        {"Translate", [](Transformable& n) { n.Translate({1, 2, 3}); }},
        {"Rotate", [](Transformable& n) { n.Rotate(0.3f, {0, 1, 1}); }},
        {"Scale by factors", [](Transformable& n) { n.Scale(glm::vec3(1, 2, 3)); }},
        {"Scale by one factor", [](Transformable& n) { n.Scale(0.9f); }},
        {"SetPosition", [](Transformable& n) { n.SetPosition({4, 5, 6}); }},
        {"UpdateWorldTransform", [](Transformable& n) { n.UpdateWorldTransform(); }},
    };
    for (const auto& [name, edit] : edits) {
        Transformable& node = *root;
        // The root has 8 descendants, so the zero covers passing the change down the tree too. The
        // edits pile up on the same root, which does no harm as only the allocations are checked.
        EXPECT_EQ(AllocationsDuring([&] { edit(node); }), 0u) << name;
    }
}

TEST(TransformableHierarchy, SetParentToTheSameParentAddsNoDuplicateButRecomputes)
{
    const Node parent = std::make_shared<Transformable>();
    const Node child = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    child->SetParent(parent);
    // Changes the parent's world behind the child's back. Only a recomputation in the second
    // SetParent can bring the child to (1, 5, 0), so an early return for an unchanged parent would
    // fail here.
    parent->worldTransform = Translation(0, 5, 0);
    child->SetParent(parent);
    EXPECT_EQ(parent->children.size(), 1u);
    EXPECT_EQ(child->WorldPosition(), glm::vec3(1, 5, 0));
}

TEST(TransformableHierarchy, SetParentToAnotherParentLeavesTheFormerOne)
{
    const Node first = std::make_shared<Transformable>(glm::vec3(10, 0, 0));
    const Node second = std::make_shared<Transformable>(glm::vec3(0, 20, 0));
    const Node child = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    child->SetParent(first);
    // Called without ClearParent in between, so SetParent itself must take the child out of the
    // first parent's children.
    child->SetParent(second);
    EXPECT_FALSE(first->HasChild(child));
    EXPECT_TRUE(first->children.empty());
    EXPECT_TRUE(second->HasChild(child));
    EXPECT_TRUE(child->IsChildOf(second));
    EXPECT_EQ(child->WorldPosition(), glm::vec3(1, 20, 0));
    // A leftover link to the former parent would drag the child along to a different x.
    first->Translate({5, 0, 0});
    EXPECT_EQ(child->WorldPosition(), glm::vec3(1, 20, 0));
}

// A node whose memory is freed as soon as its last owner lets go, even while weak references remain
// (std::make_shared keeps it until those go too), so a use after release shows under AddressSanitizer.
Node SeparatelyAllocated(const glm::vec3& position)
{
    return Node(new Transformable(position));
}

// The new parent may be the only owner left: moving a node that only its old parent owned must keep it alive.
TEST(TransformableHierarchy, MovingANodeOwnedOnlyByItsParentKeepsItAlive)
{
    const Node first = std::make_shared<Transformable>();
    const Node second = std::make_shared<Transformable>(glm::vec3(0, 0, 2));
    std::weak_ptr<Transformable> watch;
    {
        // The inner scope drops this handle, which leaves the first parent's children as the sole
        // owner.
        const Node child = SeparatelyAllocated(glm::vec3(1, 0, 0));
        child->SetParent(first);
        watch = child;
    }
    // The shared_ptr from lock() ends with this statement, so the raw pointer adds no owner.
    // Keeping a Node here would hold the child alive and defeat the test.
    Transformable* child = watch.lock().get();
    child->SetParent(second);
    // Has to come before the child is used again, because the raw pointer is valid only while the
    // node lives.
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(second->HasChild(watch.lock()));
    EXPECT_EQ(child->WorldPosition(), glm::vec3(1, 0, 2));
}

struct RefusedParentCase {
    std::string name;
    // A function and not a stored node, because the nodes it chooses from are made inside the test
    // body.
    std::function<Node(const Node& node, const Node& child)> parentFor;  // the refused parent
    std::string warning;
};

class TransformableRefusedParent : public testing::TestWithParam<RefusedParentCase> {};

// An empty parent or one below the node itself prints a warning and changes nothing.
TEST_P(TransformableRefusedParent, WarnsAndLeavesTheLinksAlone)
{
    const RefusedParentCase& c = GetParam();
    const Node holder = std::make_shared<Transformable>(glm::vec3(0, 0, 1));
    const Node node = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    const Node child = std::make_shared<Transformable>(glm::vec3(0, 1, 0));
    node->SetParent(holder);
    child->SetParent(node);
    const Node refused = c.parentFor(node, child);

    // Starts after the valid links are made, so the text compared below belongs to the refused
    // call.
    ConsoleCapture capture;
    node->SetParent(refused);
    EXPECT_EQ(capture.Text(), c.warning) << c.name;

    EXPECT_TRUE(node->IsChildOf(holder)) << c.name;
    EXPECT_EQ(holder->children.size(), 1u) << c.name;
    EXPECT_EQ(node->children.size(), 1u) << c.name;
    // Catches a half-made link: when the child is offered as the parent, the node must not have
    // been added to its children.
    EXPECT_EQ(child->children.size(), 0u) << c.name;
    // The offsets add along the chain: (0, 0, 1) + (1, 0, 0) + (0, 1, 0) = (1, 1, 1).
    EXPECT_EQ(child->WorldPosition(), glm::vec3(1, 1, 1)) << c.name;
    // Moving the node afterwards shows that the old links still carry changes down, beyond merely
    // looking intact.
    node->Translate({1, 0, 0});
    EXPECT_EQ(child->WorldPosition(), glm::vec3(2, 1, 1)) << c.name;
}

// Shared by the two cases that would close a loop, where a walk down through the children would
// never end.
const std::string loopWarning = "Warning: SetParent would hang a transform below itself. The parent was not changed\n";

INSTANTIATE_TEST_SUITE_P(
    Refusals, TransformableRefusedParent,
    testing::Values(RefusedParentCase{"empty parent", [](const Node&, const Node&) { return Node(); },
                                      "Warning: SetParent was called with a null parent. Should call "
                                      "ClearParent() instead\n"},
                    RefusedParentCase{"itself", [](const Node& node, const Node&) { return node; }, loopWarning},
                    RefusedParentCase{"its own child", [](const Node&, const Node& child) { return child; },
                                      loopWarning}));

TEST(TransformableHierarchy, ClearParentMakesTheWorldTheLocalAndLeavesTheParent)
{
    const Node parent = std::make_shared<Transformable>(glm::vec3(0, 0, 0.5f));
    // The turn makes the child's world differ from its local transform, so the equality after
    // ClearParent cannot hold by chance.
    parent->Rotate(0.4f, {0, 0, 1});
    const Node child = std::make_shared<Transformable>(glm::vec3(3, 0, 0.5f));
    child->SetParent(parent);
    child->ClearParent();
    EXPECT_EQ(child->worldTransform, child->localTransform);
    EXPECT_EQ(child->parent.lock(), nullptr);
    EXPECT_FALSE(parent->HasChild(child));
    EXPECT_TRUE(parent->children.empty());
    // Repeated on a node that has no parent any more, where it must leave the transforms as they
    // are.
    child->ClearParent();
    EXPECT_EQ(child->worldTransform, child->localTransform);
}

// ClearParent on a node only its parent owns must not touch the node after the parent lets it go.
TEST(TransformableHierarchy, ClearParentOnANodeOwnedOnlyByItsParentReleasesItCleanly)
{
    const Node parent = std::make_shared<Transformable>();
    std::weak_ptr<Transformable> watch;
    {
        const Node child = SeparatelyAllocated(glm::vec3(0, 0, 0));
        child->SetParent(parent);
        watch = child;
    }
    Transformable* child = watch.lock().get();
    // Removing the parent's entry destroys the node during this very call. From here on the raw
    // pointer dangles, so the checks use only the weak reference and the parent.
    child->ClearParent();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(parent->children.empty());
}

TEST(TransformableHierarchy, RemoveChildDetachesOnlyItsOwnChildren)
{
    const Node parent = std::make_shared<Transformable>(glm::vec3(0, 0, 4));
    const Node other = std::make_shared<Transformable>(glm::vec3(0, 7, 0));
    const Node child = std::make_shared<Transformable>(glm::vec3(1, 0, 0));
    const Node strangersChild = std::make_shared<Transformable>(glm::vec3(2, 0, 0));
    child->SetParent(parent);
    strangersChild->SetParent(other);

    // Neither a node that hangs elsewhere nor an empty reference may change any link.
    parent->RemoveChild(strangersChild);
    parent->RemoveChild(nullptr);
    EXPECT_EQ(parent->children.size(), 1u);
    EXPECT_TRUE(strangersChild->IsChildOf(other));
    EXPECT_EQ(strangersChild->WorldPosition(), glm::vec3(2, 7, 0));

    parent->RemoveChild(child);
    EXPECT_TRUE(parent->children.empty());
    EXPECT_EQ(child->parent.lock(), nullptr);
    // The parent's z offset of 4 has to be gone, so detaching must also recompute the child's
    // world transform.
    EXPECT_EQ(child->worldTransform, child->localTransform);
}

TEST(TransformableHierarchy, RemoveChildMayReleaseTheLastOwner)
{
    const Node parent = std::make_shared<Transformable>();
    std::weak_ptr<Transformable> watch;
    {
        const Node child = std::make_shared<Transformable>();
        child->SetParent(parent);
        watch = child;
    }
    // The temporary from lock() keeps the node alive through the call. It is destroyed by the end
    // of the statement, and the node goes with it because the parent has already let go.
    parent->RemoveChild(watch.lock());
    EXPECT_TRUE(watch.expired());
}

TEST(TransformableHierarchy, ADestroyedParentCountsAsNone)
{
    Node parent = std::make_shared<Transformable>(glm::vec3(0, 0, 9));
    const Node child = std::make_shared<Transformable>(glm::vec3(1, 2, 3));
    child->SetParent(parent);
    ASSERT_EQ(child->WorldPosition(), glm::vec3(1, 2, 12));
    parent.reset();
    // A weak reference to a destroyed parent locks to null, so a bare comparison with the null
    // argument would wrongly answer true.
    EXPECT_FALSE(child->IsChildOf(nullptr));
    // With the parent gone, the update must fall back to the local transform and drop the old z
    // offset of 9.
    child->UpdateWorldTransform();
    EXPECT_EQ(child->worldTransform, child->localTransform);
    child->ClearParent();
    EXPECT_EQ(child->worldTransform, child->localTransform);
}

TEST(TransformableHierarchy, ResetDetachesEverythingAndReturnsToIdentity)
{
    const Node holder = std::make_shared<Transformable>(glm::vec3(5, 0, 0));
    const Node node = std::make_shared<Transformable>(glm::vec3(1, 2, 3));
    node->Rotate(1.0f, {1, 0, 0});
    node->SetParent(holder);
    const Node kept = std::make_shared<Transformable>(glm::vec3(0, 1, 0));
    kept->SetParent(node);
    std::vector<std::weak_ptr<Transformable>> released;
    // Four children that only the node owns, next to one the test also holds. Reset therefore has
    // to detach nodes that die as it lets go and one that lives on.
    for (int i = 0; i < 4; ++i) {
        const Node onlyOwnedByNode = std::make_shared<Transformable>();
        onlyOwnedByNode->SetParent(node);
        released.push_back(onlyOwnedByNode);
    }

    node->Reset();
    EXPECT_TRUE(node->children.empty());
    EXPECT_EQ(node->parent.lock(), nullptr);
    EXPECT_TRUE(holder->children.empty());
    EXPECT_EQ(node->localTransform, glm::mat4(1.0f));
    EXPECT_EQ(node->worldTransform, glm::mat4(1.0f));
    EXPECT_EQ(kept->parent.lock(), nullptr);
    // The surviving child loses the node's placement, so its own offset is its world position
    // again.
    EXPECT_EQ(kept->WorldPosition(), glm::vec3(0, 1, 0));
    for (const auto& watch : released) {
        EXPECT_TRUE(watch.expired());
    }
}

TEST(TransformableHierarchy, HasChildAndIsChildOfNeverMatchAnEmptyReference)
{
    const Node lone = std::make_shared<Transformable>();
    // The node has no parent, so its weak reference locks to null and must still not be taken for
    // a match with a null argument.
    EXPECT_FALSE(lone->HasChild(nullptr));
    EXPECT_FALSE(lone->IsChildOf(nullptr));
}

// An empty reference put into the children by hand ends the process with its line, status 1.
TEST(TransformableFailureDeathTest, ANullChildEndsTheProcess)
{
    const auto updateWithNullChild = [] {
        // gtest matches the expected text against the child process's standard error, so console
        // output is sent there. The sink is set inside the death test statement and ends with that
        // process.
        SetConsoleSink([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
        const Node node = std::make_shared<Transformable>();
        // Inserting directly avoids SetParent. The edit that follows then meets the null entry
        // when it goes through the children.
        node->children.insert(nullptr);
        node->Translate({1, 0, 0});
    };
    // The anchors require the message to be the whole output, so an extra warning would fail the
    // test as well.
    EXPECT_EXIT(updateWithNullChild(), testing::ExitedWithCode(1), "^A transform had a null child\\. Exiting\\.\\.\\.\n$");
}

} // namespace
