/*
 * Checks that loading a model picks a reader from the path's extension, or fails with an exact
 * message and a vertex count of zero. One parameterised test runs a table of paths, each case
 * optionally writing a file first; further tests pin down what reaches the console. The last test
 * follows one model through changes to its data and count, and expects the extent it reports to
 * keep up. Paths are relative, so the fixture has to enter its scratch folder before a load.
 */
#include "assets/Model.h"

#include "support/FailsWith.h"
#include "support/ConsoleCapture.h"
#include "support/ScratchFolder.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

using TestPrinting::PrintTo;

// The leading 8 is the float count; eight floats make one vertex, so this loads as a vertex count
// of 1.
const std::string oneVertexTxt = "8 1 2 3 4 5 6 7 8\n";
const std::string triangleObj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n";

// Each test works in a folder of its own.
class ModelLoad : public testing::Test {
protected:
    void SetUp() override { folder.Enter(); }
    ScratchFolder folder;
};

struct ExtensionCase {
    const char* name;
    std::string path;
    // May differ from `path`: writing "folder.txt/inside" makes "folder.txt" a folder, which Load
    // then cannot open as a file.
    std::string file;     // written before loading when not empty
    std::string content;
    std::string message;  // the failure's message; empty when the load succeeds
    int vertexCount;
};

class ModelLoadByExtension : public ModelLoad, public testing::WithParamInterface<ExtensionCase> {};

TEST_P(ModelLoadByExtension, PicksTheReaderOrStops)
{
    const ExtensionCase& c = GetParam();
    if (!c.file.empty()) {
        folder.Write(c.file, c.content);
    }
    // Keeps the float count echoed by .txt loads off the test output; the tests further down check
    // what is printed.
    ConsoleCapture capture;
    Model model;
    if (c.message.empty()) {
        EXPECT_EQ(model.Load(c.path), std::nullopt);
        EXPECT_EQ(model.vertexCount, c.vertexCount);
    } else {
        EXPECT_TRUE(FailsWith(model.Load(c.path), c.message));
        EXPECT_EQ(model.vertexCount, 0);
    }
    capture.Text();
}

const std::string noExtension = "did not have an extension. Exiting...\n";

// At most three characters after the dot choose the reader: "objects" is cut to "obj", and
// "models.txt/cube" yields "txt" although its dot belongs to the folder. Case matters, and a
// trailing dot counts as an empty extension rather than a missing one.
INSTANTIATE_TEST_SUITE_P(
    Paths, ModelLoadByExtension,
    testing::Values(
        ExtensionCase{"Txt", "cube.txt", "cube.txt", oneVertexTxt, "", 1},
        ExtensionCase{"Obj", "crystal.obj", "crystal.obj", triangleObj, "", 3},
        ExtensionCase{"InModelsFolder", "models/cube.txt", "models/cube.txt", oneVertexTxt, "", 1},
        ExtensionCase{"ExtensionCutToThreeCharacters", "crystal.objects", "crystal.objects", triangleObj, "", 3},
        ExtensionCase{"DotInDirectoryName", "models.txt/cube", "models.txt/cube", oneVertexTxt, "", 1},
        ExtensionCase{"UpperCaseObj", "crystal.OBJ", "crystal.OBJ", triangleObj,
                      "Unrecognized file extension \"OBJ\" for file \"crystal.OBJ\". Exiting...\n", 0},
        ExtensionCase{"NoDot", "cube", "cube", oneVertexTxt, "Given file \"cube\" " + noExtension, 0},
        ExtensionCase{"EmptyPath", "", "", "", "Given file \"\" " + noExtension, 0},
        ExtensionCase{"TrailingDot", "cube.", "cube.", oneVertexTxt,
                      "Unrecognized file extension \"\" for file \"cube.\". Exiting...\n", 0},
        ExtensionCase{"ShortExtension", "cube.tx", "", "",
                      "Unrecognized file extension \"tx\" for file \"cube.tx\". Exiting...\n", 0},
        ExtensionCase{"MissingTxt", "missing.txt", "", "", "Failed to open file \"missing.txt\". Exiting...\n", 0},
        ExtensionCase{"MissingObj", "models/missing.obj", "", "",
                      "Failed to open file \"models/missing.obj\". Exiting...\n", 0},
        ExtensionCase{"FolderNamedLikeAModel", "folder.txt", "folder.txt/inside", oneVertexTxt,
                      "Failed to open file \"folder.txt\". Exiting...\n", 0},
        ExtensionCase{"BrokenTxt", "bad.txt", "bad.txt", "8 1 2",
                      "File \"bad.txt\" holds fewer floats than the 8 it declares. Exiting...\n", 0},
        ExtensionCase{"BrokenObj", "bad.obj", "bad.obj", "f 1 2 3",
                      "File \"bad.obj\" can't be read by this simple parser. Exiting...\n", 0}),
    [](const testing::TestParamInfo<ExtensionCase>& info) { return std::string(info.param.name); });

TEST_F(ModelLoad, OnlyTheTxtReaderEchoesItsFloatCount)
{
    // 20 floats make two whole vertices (16 floats); the 4 left over stay in vertexData but are
    // not counted.
    folder.Write("spare.txt", "20 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    folder.Write("triangle.obj", triangleObj);
    ConsoleCapture capture;
    Model spare, triangle;
    ASSERT_EQ(spare.Load("spare.txt"), std::nullopt);
    ASSERT_EQ(triangle.Load("triangle.obj"), std::nullopt);
    EXPECT_EQ(capture.Text(), "20\n");
    EXPECT_EQ(spare.vertexCount, 2);
    EXPECT_EQ(spare.vertexData.size(), 20u);
}

// Its failure is its only line: no float count is printed before it.
TEST_F(ModelLoad, RefusedTxtPrintsNothingOfItsOwn)
{
    folder.Write("bad.txt", "-8");
    ConsoleCapture capture;
    Model model;
    EXPECT_TRUE(FailsWith(model.Load("bad.txt"), "File \"bad.txt\" declares a negative float count of -8. Exiting...\n"));
    EXPECT_EQ(capture.Text(), "");
}

} // namespace

namespace {

// A read model keeps its extent for the many pieces that ask; whatever replaces its data or count must not
// be answered from what was kept.
TEST_F(ModelLoad, KeptExtentFollowsTheDataItBelongsTo)
{
    std::FILE* file = std::fopen("tri.obj", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(triangleObj.c_str(), file);
    // Closing flushes the text to disk, so Load sees the whole file.
    std::fclose(file);
    Model model;
    ASSERT_EQ(model.Load("tri.obj"), std::nullopt);
    // Nine lies outside the triangle, so the checks below pass only if Extent writes both corners.
    glm::vec3 low(9.0f), high(9.0f);
    ASSERT_TRUE(model.Extent(low, high));
    EXPECT_EQ(low, glm::vec3(0.0f));
    EXPECT_EQ(high, glm::vec3(1.0f, 1.0f, 0.0f));

    model.vertexCount = 1;  // fewer vertices counted: only the first
    ASSERT_TRUE(model.Extent(low, high));
    EXPECT_EQ(high, glm::vec3(0.0f));

    model.vertexCount = 3;
    // 24 floats are again three vertices, so comparing size and count alone would still answer
    // with the triangle's extent.
    model.vertexData = std::vector<float>(24, -2.0f);  // new data of the same size
    ASSERT_TRUE(model.Extent(low, high));
    EXPECT_EQ(low, glm::vec3(-2.0f));
    EXPECT_EQ(high, glm::vec3(-2.0f));

    // The count is still 3 here, so Extent has to notice that the data behind it is gone.
    model.vertexData.clear();
    EXPECT_FALSE(model.Extent(low, high));

    model.vertexData = std::vector<float>(8, 5.0f);
    model.vertexCount = 1;
    model.KeepExtent();
    // Index 1 is the y of the only vertex. Size and count stay as they were, so the second
    // KeepExtent must measure again to turn a high y of 5 into 7.
    model.vertexData[1] = 7.0f;  // edited in place: kept until asked again
    model.KeepExtent();
    ASSERT_TRUE(model.Extent(low, high));
    EXPECT_EQ(high, glm::vec3(5.0f, 7.0f, 5.0f));
}

} // namespace
