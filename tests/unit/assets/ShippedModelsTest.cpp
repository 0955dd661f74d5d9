// The committed models: triangles facing out, the sizes the level is laid out for, the exact cube and
// sphere, and OBJ comments the game's word-by-word reader cannot mistake for statements.

#include "ShippedData.h"
#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

using namespace ShippedData;

struct ModelCase {
    const char* name;
    glm::vec3 minimumSize;  // the box must be at least this large on each axis
    glm::vec3 maximumSize;  // and at most this large
    bool flatShaded;        // every triangle's normals are its face normal
    bool centred;           // the box is centred on the origin
};

class ModelShape : public testing::TestWithParam<ModelCase> {};

// Every triangle faces the way its normals say (counter-clockwise seen from outside) and its
// normals are unit length; a flat-shaded model's normals are exactly the face normal.
TEST_P(ModelShape, TrianglesFaceOutwards)
{
    const ModelCase& c = GetParam();
    std::vector<ModelVertex> vertices = ReadModel(c.name);
    ASSERT_FALSE(vertices.empty()) << c.name << " is missing or malformed";
    ASSERT_EQ(vertices.size() % 3, 0u);
    for (size_t k = 0; k < vertices.size(); k += 3) {
        const ModelVertex* t = &vertices[k];
        glm::vec3 face = glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << k / 3;
        for (int corner = 0; corner < 3; ++corner) {
            float along = glm::dot(glm::normalize(face), t[corner].normal);
            ASSERT_NEAR(glm::length(t[corner].normal), 1.0f, 1e-4f) << "vertex " << k + corner;
            ASSERT_GT(along, 0.0f) << "triangle " << k / 3 << " faces inwards";
            ASSERT_TRUE(!c.flatShaded || along > 0.9999f) << "triangle " << k / 3 << " is not flat";
        }
    }
}

// The box has the size the level is laid out for, centred on the origin where that matters.
TEST_P(ModelShape, FitsTheLevel)
{
    const ModelCase& c = GetParam();
    std::vector<ModelVertex> vertices = ReadModel(c.name);
    ASSERT_FALSE(vertices.empty()) << c.name << " is missing or malformed";
    Box box = ModelBox(vertices);
    glm::vec3 size = box.high - box.low;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(size[axis], c.minimumSize[axis]) << "axis " << axis;
        EXPECT_LE(size[axis], c.maximumSize[axis]) << "axis " << axis;
        if (c.centred) {
            EXPECT_NEAR(box.low[axis] + box.high[axis], 0.0f, 0.01f) << "off centre on axis " << axis;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInModels, ModelShape,
    testing::Values(ModelCase{"models/cube.txt", glm::vec3(1.0f), glm::vec3(1.0f), true, true},
                    // A door must close a one-cell corridor yet stay inside its cell.
                    ModelCase{"models/knot.txt", glm::vec3(0.7f), glm::vec3(0.99f), false, true},
                    // The key's head sits on top; its reach is checked in play below.
                    ModelCase{"models/mjolnir.obj", {0.5f, 0.9f, 0.25f}, {0.7f, 1.1f, 0.35f}, false, false},
                    ModelCase{"models/sphere.txt", glm::vec3(0.999f), glm::vec3(1.001f), false, true},
                    ModelCase{"models/goal_crystal.obj", {0.4f, 0.4f, 0.75f}, {0.55f, 0.55f, 0.85f}, true,
                              true}),
    [](const testing::TestParamInfo<ModelCase>& info) {
        std::string name = fs::path(info.param.name).stem().string();
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

// Walls, floors and ceilings meet without gaps only with this exact cube: 36 vertices on the faces
// of -0.5..0.5, each face's normal along its axis and its texture running 0 to 1 both ways.
TEST(CubeModel, IsTheUnitCubeWithAWholePictureOnEveryFace)
{
    std::vector<ModelVertex> vertices = ReadModel("models/cube.txt");
    ASSERT_EQ(vertices.size(), 36u);
    for (size_t face = 0; face < 6; ++face) {
        glm::vec3 normal = vertices[face * 6].normal;
        glm::vec2 low(1e9f), high(-1e9f);
        for (size_t k = face * 6; k < face * 6 + 6; ++k) {
            EXPECT_EQ(vertices[k].normal, normal) << "face " << face;
            EXPECT_FLOAT_EQ(glm::dot(vertices[k].position, normal), 0.5f) << "face " << face;
            EXPECT_EQ(glm::abs(vertices[k].position), glm::vec3(0.5f)) << "vertex " << k;
            low = glm::min(low, vertices[k].texcoord);
            high = glm::max(high, vertices[k].texcoord);
        }
        EXPECT_FLOAT_EQ(glm::length(normal), 1.0f);
        EXPECT_EQ(low, glm::vec2(0.0f)) << "face " << face;
        EXPECT_EQ(high, glm::vec2(1.0f)) << "face " << face;
    }
}

// The spawn marker is a true sphere of radius 0.5 with smooth normals pointing straight out.
TEST(SphereModel, HasEveryVertexOnTheSphereWithARadialNormal)
{
    std::vector<ModelVertex> vertices = ReadModel("models/sphere.txt");
    ASSERT_FALSE(vertices.empty());
    for (const ModelVertex& v : vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::distance(v.position * 2.0f, v.normal), 0.0f, 1e-5f);
        EXPECT_EQ(glm::clamp(v.texcoord, 0.0f, 1.0f), v.texcoord);
    }
}

// The game reads OBJ files word by word, so a lone statement word inside a comment would be obeyed.
TEST(ObjModels, HaveNoStatementWordsInsideComments)
{
    for (const char* name : {"models/mjolnir.obj", "models/goal_crystal.obj"}) {
        std::istringstream in(ReadBytes(DataPath(name)));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] != '#') {
                continue;
            }
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                bool statement = word == "v" || word == "vn" || word == "vt" || word == "f";
                EXPECT_FALSE(statement) << name << ": " << line;
            }
        }
    }
}

}  // namespace
