#include "assets/ModelRegistry.h"

#include "assets/Model.h"
#include "render/VertexBuffer.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
#include "support/ConsoleCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// "N f f f ...": a float list whose floats count up from `first`, so every vertex is recognisable.
std::string CountingTxt(int floatCount, int first)
{
    std::string text = std::to_string(floatCount) + "\n";
    for (int i = 0; i < floatCount; ++i) text += std::to_string(first + i) + " ";
    return text;
}

// Two triangles with positions and normals told apart by `base`.
std::string TwoTriangleObj(int base)
{
    const std::string b = std::to_string(base);
    return "v " + b + " 0 0\nv 0 " + b + " 0\nv 0 0 " + b + "\nvn 0 0 1\nvn 0 1 0\n"
           "f 1//1 2//1 3//2\nf 3//2 2//2 1//1\n";
}

// A folder of small models in place of the game's data, entered as the working directory; the
// program-wide model list and render state start and end empty.
class ModelRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingGL::Install();
        folder.Write("models/cube.txt", CountingTxt(20, 100));  // 2 whole vertices and 4 spare floats
        folder.Write("models/knot.txt", CountingTxt(0, 0));
        folder.Write("models/mjolnir.obj", TwoTriangleObj(7));
        folder.Write("models/sphere.txt", CountingTxt(24, 500));
        folder.Write("models/goal_crystal.obj", TwoTriangleObj(9));
        folder.Enter();
    }
    // LoadModels with its float-count lines kept off the test output.
    void LoadQuietly()
    {
        ConsoleCapture capture;
        EXPECT_EQ(registry.LoadModels(), std::nullopt);
        output = capture.Text();
    }

    ScratchFolder folder;
    ModelRegistry registry;
    std::string output;
};

TEST_F(ModelRegistryTest, LoadsTheFiveModelsInOrderWithBackToBackRanges)
{
    LoadQuietly();
    const std::vector<Model*> expected{registry.cube, registry.knot, registry.mjolnir, registry.sphere,
                                       registry.goalCrystal};
    EXPECT_EQ(registry.LoadedModels(), expected);
    EXPECT_EQ(output, "20\n0\n24\n");

    const std::vector<int> counts{2, 0, 6, 3, 6};
    const std::vector<int> firsts{0, 2, 2, 8, 11};
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(expected[i], nullptr) << "model " << i;
        EXPECT_EQ(expected[i]->vertexCount, counts[i]) << "model " << i;
        EXPECT_EQ(expected[i]->firstVertex, firsts[i]) << "model " << i;
    }
    EXPECT_EQ(registry.TotalVertexCount(), 17);
}

TEST_F(ModelRegistryTest, GetAnswersEachIdWithItsField)
{
    EXPECT_EQ(registry.Get(ModelId::Cube), nullptr);
    LoadQuietly();
    EXPECT_EQ(registry.Get(ModelId::Cube), registry.cube);
    EXPECT_EQ(registry.Get(ModelId::Knot), registry.knot);
    EXPECT_EQ(registry.Get(ModelId::Mjolnir), registry.mjolnir);
    EXPECT_EQ(registry.Get(ModelId::Sphere), registry.sphere);
    EXPECT_EQ(registry.Get(ModelId::GoalCrystal), registry.goalCrystal);
}

TEST_F(ModelRegistryTest, MissingModelStopsTheLoadNamingItsFile)
{
    std::remove("models/sphere.txt");
    ConsoleCapture capture;
    EXPECT_TRUE(FailsWith(registry.LoadModels(), "Failed to open file \"models/sphere.txt\". Exiting...\n"));
    EXPECT_EQ(capture.Text(), "20\n0\n");
    EXPECT_EQ(registry.sphere, nullptr);
    EXPECT_EQ(registry.goalCrystal, nullptr);
    EXPECT_EQ(registry.LoadedModels().size(), 3u);
}

TEST_F(ModelRegistryTest, FillUploadsOneBufferWithEveryModelAtItsFirstVertex)
{
    LoadQuietly();
    RecordingGL::Clear();
    const GLuint buffer = FillVertexBuffer(registry.LoadedModels(), registry.TotalVertexCount());

    ASSERT_EQ(RecordingGL::Names(), (std::vector<std::string>{"glGenBuffers", "glBindBuffer", "glBufferData"}));
    const GLCall& bind = RecordingGL::Calls()[1];
    EXPECT_EQ(bind.args, (std::vector<long long>{GL_ARRAY_BUFFER, buffer}));
    EXPECT_NE(buffer, 0u);
    const GLCall& upload = RecordingGL::Calls()[2];
    EXPECT_EQ(upload.args, (std::vector<long long>{GL_ARRAY_BUFFER, 17 * 32, GL_STATIC_DRAW}));
    ASSERT_EQ(upload.floats.size(), 17u * 8);
    for (const Model* model : registry.LoadedModels()) {
        const auto start = upload.floats.begin() + model->firstVertex * 8;
        const std::vector<float> placed(start, start + model->vertexCount * 8);
        const std::vector<float> own(model->vertexData.begin(), model->vertexData.begin() + model->vertexCount * 8);
        EXPECT_EQ(placed, own) << "model at vertex " << model->firstVertex;
    }
    // The cube's 4 spare floats (116..119) are not copied: the mjolnir follows its 16th float directly.
    EXPECT_EQ(upload.floats[15], 115.0f);
    EXPECT_EQ(upload.floats[16], 7.0f);
}

TEST_F(ModelRegistryTest, FillWithNoModelsUploadsAnEmptyBuffer)
{
    FillVertexBuffer(registry.LoadedModels(), registry.TotalVertexCount());
    const std::vector<GLCall> uploads = RecordingGL::CallsNamed("glBufferData");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].args[1], 0);
}

// Hand-made models that disagree with the count: the packing never writes past its array.
TEST(PackVertices, StaysWithinTheDeclaredTotal)
{
    Model full, shortData;
    full.vertexData.assign(16, 1.0f);
    full.vertexCount = 2;
    shortData.vertexData.assign(4, 2.0f);  // claims 1 vertex but holds half of one
    shortData.vertexCount = 1;

    std::vector<float> expected(16, 1.0f);
    expected.insert(expected.end(), {2, 2, 2, 2, 0, 0, 0, 0});
    EXPECT_EQ(PackVertices({&full, &shortData}, 3), expected);
    EXPECT_EQ(PackVertices({&full, &shortData}, 1), std::vector<float>(8, 1.0f));
    EXPECT_TRUE(PackVertices({&full}, 0).empty());
}

} // namespace
