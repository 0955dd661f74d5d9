/*
 * Checks what a game object holds when it is made with or without a model, and which GL calls
 * drawing it leads to. The Drawing fixture puts a recording GL in place before each test;
 * UpdateAndDraw takes an object through the renderer, and the test then compares the recorded
 * calls, their order and their arguments. The same fixture serves the textured objects, and the
 * objects without a model, which must fail before any call is recorded.
 */
#include "WorldTestModels.h"

#include "render/Renderer.h"
#include "scene/Transformable.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
#include "support/UpdateAndDraw.h"
#include "world/BoundingBox.h"
#include "world/GameObject.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <vector>

namespace {

TEST(GameObject, DefaultObjectIsGreenUntexturedAndUnboxed)
{
    GameObject object;
    EXPECT_EQ(object.color, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(object.textureIndex, -1);
    EXPECT_EQ(object.model, nullptr);
    EXPECT_EQ(object.map, nullptr);
    EXPECT_EQ(object.GetBoundingBox(), nullptr);
    ASSERT_NE(object.transform, nullptr);
    EXPECT_EQ(object.transform->worldTransform, glm::mat4(1.0f));
    EXPECT_FALSE(object.IsSolid());
}

TEST(GameObject, ModelObjectIsMagentaWithItsOwnNodeAndTheModelsBox)
{
    Model cube = WorldTestModels::Cube(3.0f);
    Map level;
    GameObject first(&cube, &level);
    GameObject second(&cube, nullptr);
    EXPECT_EQ(first.color, glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(first.textureIndex, -1);
    EXPECT_EQ(first.model, &cube);
    EXPECT_EQ(first.map, &level);
    // Sharing a model must not share a placement: moving one object would otherwise move the
    // other.
    EXPECT_NE(first.transform, second.transform);
    EXPECT_EQ(first.GetBoundingBox()->maxCorner->WorldPosition(), glm::vec3(1.5f));
}


// Records the draw calls of objects with a model that sits at vertex 40 of the shared buffer.
class Drawing : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingGL::Install();
        // Not zero, so a draw that ignored the model's place in the buffer would show in the
        // recorded arguments.
        cube.firstVertex = 40;
    }

    // Three different locations, so a value sent to the wrong uniform is noticed.
    Renderer renderer{RenderState{.modelLocation = 3, .colorLocation = 6, .texIdLocation = 7}};
    Model cube = WorldTestModels::Cube();
};

TEST_F(Drawing, UploadsTheWorldMatrixTextureAndColourThenDrawsTheModelsRange)
{
    GameObject object(&cube, nullptr);
    object.transform->Translate(glm::vec3(2.0f, 3.0f, 4.0f));
    object.transform->Rotate(0.5f, glm::vec3(0.0f, 0.0f, 1.0f));
    object.color = glm::vec3(0.25f, 0.5f, 0.75f);
    UpdateAndDraw(object, renderer);

    ASSERT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glUniformMatrix4fv", "glUniform1i", "glUniform3fv", "glDrawArrays"}));
    const std::vector<GLCall>& calls = RecordingGL::Calls();
    // GL_FALSE asks for no transposing: glm stores matrices by columns, the order GL reads, so the
    // sixteen floats go up as they lie in memory.
    EXPECT_EQ(calls[0].args, (std::vector<long long>{3, 1, GL_FALSE}));
    const float* world = glm::value_ptr(object.transform->worldTransform);
    EXPECT_EQ(calls[0].floats, std::vector<float>(world, world + 16));
    // A texture index of -1 marks an untextured object, and only then is the colour sent after it.
    EXPECT_EQ(calls[1].args, (std::vector<long long>{7, -1}));
    EXPECT_EQ(calls[2].args, (std::vector<long long>{6, 1}));
    EXPECT_EQ(calls[2].floats, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    // From vertex 40, 36 vertices: six faces of two triangles with three corners each.
    EXPECT_EQ(calls[3].args, (std::vector<long long>{GL_TRIANGLES, 40, 36}));
}

class TexturedDrawing : public Drawing, public testing::WithParamInterface<int> {};

TEST_P(TexturedDrawing, LeavesTheColourAsThePreviousObjectSetIt)
{
    GameObject object(&cube, nullptr);
    object.textureIndex = GetParam();
    UpdateAndDraw(object, renderer);
    // No glUniform3fv here. Index 0 is a texture like any other, so the case for colour must be a
    // negative index and not a zero one.
    EXPECT_EQ(RecordingGL::Names(), (std::vector<std::string>{"glUniformMatrix4fv", "glUniform1i", "glDrawArrays"}));
    EXPECT_EQ(RecordingGL::CallsNamed("glUniform1i")[0].args, (std::vector<long long>{7, GetParam()}));
}

INSTANTIATE_TEST_SUITE_P(WallAndFloorTextures, TexturedDrawing, testing::Values(0, 1));

// An object drawn without a model stops the frame after its update, before anything is drawn of it.
TEST_F(Drawing, WithoutAModelTheFrameFails)
{
    const char* const message = "GameObject must be given a valid model before calling Update()\n";
    GameObject unmade;
    const Outcome outcome = UpdateAndDraw(unmade, renderer);
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_TRUE(FailsWith(outcome.failure, message));
    // Handed a null model, an object gets no box instead of reading through the null.
    GameObject modelless(nullptr, nullptr);
    EXPECT_EQ(modelless.GetBoundingBox(), nullptr);
    EXPECT_TRUE(FailsWith(UpdateAndDraw(modelless, renderer).failure, message));
    // Covers both objects: not even the matrix was sent before the failure.
    EXPECT_TRUE(RecordingGL::Calls().empty());
}

} // namespace
