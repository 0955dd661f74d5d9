/*
 * Checks the camera's node tree and the view and projection matrices. The camera tests move the
 * eye node, read the world positions of eye, target and up, and compare View() with LookAt of
 * those three. LookAt and Perspective are then tested by themselves, against fixed entries and
 * against where chosen points land. Floats are compared exactly where the same arithmetic or a
 * pinned value is expected, and with small tolerances where rounding comes in.
 */
#include "scene/Camera.h"

#include "scene/Transformable.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>
#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The tangent of the single-precision 0.785, as the game computes it once.
const float tanHalfFieldOfView = 0.99920404f;

// The 16 floats of a matrix, column 0 first, as the shader receives them.
std::vector<float> Floats(const glm::mat4& matrix)
{
    const float* first = glm::value_ptr(matrix);
    return std::vector<float>(first, first + 16);
}

// A point taken through a matrix.
glm::vec3 Apply(const glm::mat4& matrix, const glm::vec3& point)
{
    // The 1 in w lets the matrix's translation act on the point. There is no division by w, so
    // this suits view matrices but not a projection.
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

TEST(Camera, BuildsEyeWithTargetAndUpHangingUnderIt)
{
    Camera camera;
    EXPECT_EQ(camera.eye->parent.lock(), nullptr);
    EXPECT_TRUE(camera.target->IsChildOf(camera.eye));
    EXPECT_TRUE(camera.up->IsChildOf(camera.eye));
    EXPECT_EQ(camera.eye->children.size(), 2u);
    EXPECT_EQ(camera.eye->WorldPosition(), glm::vec3(0, 0, 0.5f));
    EXPECT_EQ(camera.target->LocalPosition(), glm::vec3(3, 0, 0.5f));
    // The target is placed relative to the eye: its local z of 0.5 on top of the eye's 0.5 gives a
    // world z of 1.
    EXPECT_EQ(camera.target->WorldPosition(), glm::vec3(3, 0, 1));
    EXPECT_EQ(camera.up->LocalPosition(), glm::vec3(0, 0, 1));
}

TEST(Camera, DestructionReleasesItsNodesButNotANodeOwnedElsewhere)
{
    // Weak pointers watch the nodes without keeping them alive.
    std::vector<std::weak_ptr<Transformable>> watched;
    const auto body = std::make_shared<Transformable>();
    {
        Camera camera;
        // The test holds its own reference to this node, so it must outlive the eye it hangs
        // under.
        body->SetParent(camera.eye);
        watched = {camera.eye, camera.target, camera.up};
    }
    for (const auto& watch : watched) {
        EXPECT_TRUE(watch.expired());
    }
    // With the parent gone, the recomputed world transform has nothing to add to the local one.
    body->UpdateWorldTransform();
    EXPECT_EQ(body->worldTransform, body->localTransform);
}

struct EyeMoveCase {
    // Shown in failure messages only. It has spaces, which gtest does not allow in test names, so
    // the tests are named by index.
    std::string name;
    std::function<void(Camera&)> move;
    glm::vec3 eye;
    glm::vec3 direction;  // target minus eye, in the world
    glm::vec3 upVector;   // up minus eye, in the world
};

class CameraEyeMove : public testing::TestWithParam<EyeMoveCase> {};

// Target and up follow every move and turn of the eye; View is the view built from the three.
TEST_P(CameraEyeMove, TargetAndUpFollowTheEyeIntoTheView)
{
    const EyeMoveCase& c = GetParam();
    Camera camera;
    c.move(camera);

    const glm::vec3 eye = camera.eye->WorldPosition();
    const glm::vec3 target = camera.target->WorldPosition();
    // The up node is a point in the world, so the eye is subtracted to get the direction LookAt
    // takes.
    const glm::vec3 upVector = camera.up->WorldPosition() - eye;
    EXPECT_LT(glm::distance(eye, c.eye), 1e-6f) << c.name;
    EXPECT_LT(glm::distance(target - eye, c.direction), 1e-5f) << c.name;
    EXPECT_LT(glm::distance(upVector, c.upVector), 1e-5f) << c.name;

    // Built from the same three values, so it must match View() float for float, without a
    // tolerance.
    const glm::mat4 view = LookAt(eye, target, upVector);
    EXPECT_EQ(Floats(camera.View()), Floats(view)) << c.name;
    // The eye sits at the view's origin and the target straight ahead on -z.
    EXPECT_LT(glm::length(Apply(view, eye)), 1e-5f) << c.name;
    EXPECT_LT(glm::distance(Apply(view, target), glm::vec3(0, 0, -glm::length(c.direction))), 1e-5f) << c.name;
}

// Moving the eye carries its children along, so the direction stays (3, 0, 0.5) until the eye
// turns. A quarter turn about z makes it (0, 3, 0.5).
INSTANTIATE_TEST_SUITE_P(
    Moves, CameraEyeMove,
    testing::Values(
        EyeMoveCase{"fresh camera", [](Camera&) {}, {0, 0, 0.5f}, {3, 0, 0.5f}, {0, 0, 1}},
        EyeMoveCase{"turned a quarter about up",
                    [](Camera& c) { c.eye->Rotate(glm::half_pi<float>(), c.up->LocalPosition()); },
                    {0, 0, 0.5f}, {0, 3, 0.5f}, {0, 0, 1}},
        EyeMoveCase{"lowered by a quarter", [](Camera& c) { c.eye->Translate({0, 0, -0.25f}); }, {0, 0, 0.25f},
                    {3, 0, 0.5f}, {0, 0, 1}},
        EyeMoveCase{"turned a quarter then stepped forward",
                    [](Camera& c) {
                        // The turn comes first, so the step is taken along the eye's own axes: (1,
                        // 0, 0) becomes (0, 1, 0) in the world and the eye ends at (0, 1, 0.5).
                        c.eye->Rotate(glm::half_pi<float>(), c.up->LocalPosition());
                        c.eye->Translate({1, 0, 0});
                    },
                    {0, 1, 0.5f}, {0, 3, 0.5f}, {0, 0, 1}},
        EyeMoveCase{"placed by SetPosition", [](Camera& c) { c.eye->SetPosition({4, 6, 0.5f}); }, {4, 6, 0.5f},
                    {3, 0, 0.5f}, {0, 0, 1}}),
    [](const testing::TestParamInfo<EyeMoveCase>& info) { return "Case" + std::to_string(info.index); });

// Pins the view matrix to a worked example, entry for entry.
TEST(LookAt, MatchesTheWorkedExampleExactly)
{
    // Looking along +y with z up, world x stays x, y goes to -z (the second four floats) and z
    // goes to y (the third four).
    const glm::mat4 view = LookAt({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(Floats(view), (std::vector<float>{1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
}

struct LookAtCase {
    glm::vec3 eye, centre, up;
};

class LookAtGeometry : public testing::TestWithParam<LookAtCase> {};

// A right-handed view: eye to origin, centre ahead on -z, the up side on +y, whatever the up vector's length.
TEST_P(LookAtGeometry, PutsTheCentreAheadAndUpOnPlusY)
{
    const LookAtCase& c = GetParam();
    const glm::mat4 view = LookAt(c.eye, c.centre, c.up);
    const float distance = glm::distance(c.eye, c.centre);
    EXPECT_LT(glm::length(Apply(view, c.eye)), 1e-5f);
    EXPECT_LT(glm::distance(Apply(view, c.centre), glm::vec3(0, 0, -distance)), 1e-5f);
    // The up vector need not be at right angles to the view, so its z is left unchecked. An x of 0
    // means the picture is not rolled.
    const glm::vec3 upMarker = Apply(view, c.eye + c.up);
    EXPECT_NEAR(upMarker.x, 0.0f, 1e-5f);
    EXPECT_GT(upMarker.y, 0.0f);
    // The upper-left 3 by 3 part. A determinant of 1 rules out mirroring and scaling.
    const glm::mat3 rotation(view);
    EXPECT_NEAR(glm::determinant(rotation), 1.0f, 1e-5f);
    EXPECT_EQ(view[0][3], 0.0f);
    EXPECT_EQ(view[3][3], 1.0f);
    const glm::mat4 longerUp = LookAt(c.eye, c.centre, c.up * 7.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(glm::value_ptr(longerUp)[i], glm::value_ptr(view)[i], 1e-6f) << "element " << i;
    }
}

// The last view looks along -z and so takes y as up; an up vector parallel to the view would leave
// the sideways axis undefined.
INSTANTIATE_TEST_SUITE_P(Views, LookAtGeometry,
                         testing::Values(LookAtCase{{0, 0, 0.5f}, {3, 0, 1}, {0, 0, 1}},
                                         LookAtCase{{2, -1, 0.25f}, {2, 5, 0.25f}, {0, 0, 1}},
                                         LookAtCase{{1, 2, 3}, {-4, 0, 1}, {0.2f, 0.1f, 2}},
                                         LookAtCase{{0, 0, 0}, {0, 0, -5}, {0, 1, 0}}));

// Pins the projection's constant entries, the ones every frame's depth relies on.
TEST(Perspective, HoldsTheFixedEntriesExactly)
{
    const glm::mat4 projection = Perspective(1.0f);
    std::vector<float> expected(16, 0.0f);
    expected[0] = 1.0f / tanHalfFieldOfView;
    expected[5] = 1.0f / tanHalfFieldOfView;
    // Index 10 is column 2, row 2, and 14 is column 3, row 2. With near 0.01 and far 1000 they are
    // -(1000.01 / 999.99) = -1.00002 and -(20 / 999.99) = -0.0200002.
    expected[10] = -1.00002f;
    // Makes clip w equal to the distance ahead of the eye, which the perspective division then
    // divides by.
    expected[11] = -1.0f;
    expected[14] = -0.0200002f;
    EXPECT_EQ(Floats(projection), expected);
}

struct AspectCase {
    int width, height;
    float aspect;
};

class PerspectiveAspect : public testing::TestWithParam<AspectCase> {};

TEST_P(PerspectiveAspect, ScalesXByTheAspectRatio)
{
    const AspectCase& c = GetParam();
    // Both sides become float first; whole-number division would turn 1536 / 864 into 1.
    const glm::mat4 projection = Perspective(float(c.width) / float(c.height));
    EXPECT_EQ(projection[0][0], 1.0f / (c.aspect * tanHalfFieldOfView));
    EXPECT_EQ(projection[1][1], 1.0f / tanHalfFieldOfView);
}

INSTANTIATE_TEST_SUITE_P(Windows, PerspectiveAspect,
                         testing::Values(AspectCase{1536, 864, 1.7777778f}, AspectCase{800, 600, 1.3333334f},
                                         AspectCase{600, 800, 0.75f}, AspectCase{1, 1, 1.0f}));

// Points on the near and far planes land on normalised depth -1 and 1.
TEST(Perspective, MapsNearAndFarOntoTheDepthRange)
{
    const glm::mat4 projection = Perspective(1.5f);
    const struct {
        float distance, depth;
    } planes[] = {{0.01f, -1.0f}, {1000.0f, 1.0f}};
    for (const auto& plane : planes) {
        // The view looks along -z, hence the minus. At 0.01, z is 0.0100002 - 0.0200002 = -0.01
        // and w is 0.01, giving -1.
        const glm::vec4 clip = projection * glm::vec4(0, 0, -plane.distance, 1);
        EXPECT_NEAR(clip.z / clip.w, plane.depth, 1e-4f) << "distance " << plane.distance;
    }
}

} // namespace
