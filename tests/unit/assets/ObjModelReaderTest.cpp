/*
 * Runs OBJ texts held in memory through ReadObjModel and checks both outcomes: the flat float
 * array of a text that parses, and the message of one that does not. Accepted cases list each
 * expected corner as position and normal, and Vertices widens that list to the reader's layout
 * before the comparison. Refused cases go through ExpectRefused against a single message.
 */
#include "assets/ObjModelReader.h"

#include "ModelRefusal.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// The three positions and three normals most cases use.
const std::string triangleLists = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nvn 0 1 0\nvn 1 0 0\n";

struct Corner {
    float x, y, z, nx, ny, nz;
};

// The vertices the reader should give: texture coordinates are always 0.
std::vector<float> Vertices(const std::vector<Corner>& corners)
{
    std::vector<float> data;
    // Eight floats per corner, with the two zeros between position and normal: {1, 0, 0, 0, 0, 1}
    // becomes 1 0 0 0 0 0 0 1.
    for (const Corner& c : corners) data.insert(data.end(), {c.x, c.y, c.z, 0.0f, 0.0f, c.nx, c.ny, c.nz});
    return data;
}

// What "f 1//1 2//1 3//1" selects from triangleLists: positions 1 to 3, each with normal 1.
const std::vector<Corner> plainTriangle = {{0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}};

struct ObjCase {
    // Becomes part of the test name, so it must be unique within the suite and hold no spaces or
    // punctuation.
    const char* name;
    std::string text;
    std::vector<Corner> corners;
};

class ObjReaderReads : public testing::TestWithParam<ObjCase> {};

TEST_P(ObjReaderReads, OneVertexPerCornerInFileOrder)
{
    const ObjCase& c = GetParam();
    const ModelReadResult result = ReadObjModel(c.text, "models/test.obj");
    // A refused text stops here and prints the reader's own error instead of a long mismatch of
    // floats.
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.vertexCount, static_cast<int>(c.corners.size()));
    EXPECT_EQ(result.vertexData, Vertices(c.corners));
}

// Lone statement words in comments take effect: in "# see v below" the v reads no number, so 0 0 0
// becomes position 1 and the real "v 1 2 3" becomes position 2. In "v 1 2\nv 4 5 6" the third
// component stays 0 and the second v still starts its own statement. A fourth corner such as 3//3
// is left over as an unknown word.
INSTANTIATE_TEST_SUITE_P(
    Texts, ObjReaderReads,
    testing::Values(
        ObjCase{"OneTriangle", "# a triangle\n" + triangleLists + "f 1//1 2//1 3//1\n", plainTriangle},
        ObjCase{"PositionsAndNormalsByTheirOwnIndices", triangleLists + "f 3//1 1//2 2//3\n",
                {{0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 0, 0}}},
        ObjCase{"TextureCoordinatesAreDiscarded", "vt 0.5 0.25\n" + triangleLists + "vt 1 1\nf 1//1 2//1 3//1\n",
                plainTriangle},
        ObjCase{"FourCornersGiveOneTriangleAndTheFourthIsSkipped",
                triangleLists + "f 1//1 2//1 3//1 3//3\nf 3//1 2//1 1//1\n",
                {plainTriangle[0], plainTriangle[1], plainTriangle[2], plainTriangle[2], plainTriangle[1],
                 plainTriangle[0]}},
        ObjCase{"LoneVInACommentIsAPosition", "# see v below\nv 1 2 3\nvn 0 0 1\nf 1//1 2//1 2//1\n",
                {{0, 0, 0, 0, 0, 1}, {1, 2, 3, 0, 0, 1}, {1, 2, 3, 0, 0, 1}}},
        ObjCase{"LoneVnInACommentIsANormal", "# a vn here\nv 1 2 3\nvn 0 0 1\nf 1//1 1//2 1//1\n",
                {{1, 2, 3, 0, 0, 0}, {1, 2, 3, 0, 0, 1}, {1, 2, 3, 0, 0, 0}}},
        ObjCase{"UnreadableComponentIsZero", "v 1 2\nv 4 5 6\nvn 0 0 1\nf 1//1 2//1 1//1\n",
                {{1, 2, 0, 0, 0, 1}, {4, 5, 6, 0, 0, 1}, {1, 2, 0, 0, 0, 1}}},
        ObjCase{"FaceBeforeItsVertices", "f 1//1 2//1 3//1\n" + triangleLists, plainTriangle},
        ObjCase{"NoWords", "", {}},
        ObjCase{"OnlyComments", "# nothing\n   \n#here\n", {}},
        ObjCase{"OtherStatementsSkippedWordByWord",
                "mtllib hammer.mtl\no Hammer\ng head\ns off\nusemtl iron\n" + triangleLists + "f 1//1 2//1 3//1\n",
                plainTriangle},
        ObjCase{"OverlongWordIsOneUnknownWord", std::string(300, 'v') + "\n" + triangleLists + "f 1//1 2//1 3//1\n",
                plainTriangle},
        ObjCase{"WindowsLineEnds", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nvn 0 0 1\r\nf 1//1 2//1 3//1\r\n", plainTriangle}),
    [](const testing::TestParamInfo<ObjCase>& info) { return std::string(info.param.name); });

// Needs no message field, since every refused text here gets the same one.
struct RefusedCase {
    const char* name;
    std::string text;
};

class ObjReaderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ObjReaderRefuses, WithTheParserMessage)
{
    ExpectRefused(ReadObjModel(GetParam().text, "models/bad.obj"),
                  "File \"models/bad.obj\" can't be read by this simple parser. Exiting...\n");
}

// triangleLists holds three positions and three normals, so indices run from 1 to 3 and 4 is the
// first one past either list. 4294967297 is 2^32 + 1: cut to 32 bits it would be 1 and the face
// would wrongly pass. A good face does not save a text whose later face is bad.
INSTANTIATE_TEST_SUITE_P(
    Texts, ObjReaderRefuses,
    testing::Values(RefusedCase{"TextureIndices", triangleLists + "f 1/1/1 2/2/2 3/3/3\n"},
                    RefusedCase{"PositionsOnly", triangleLists + "f 1 2 3\n"},
                    RefusedCase{"TwoCornersThenEnd", triangleLists + "f 1//1 2//1\n"},
                    RefusedCase{"LoneFInAComment", "# f is for face\n" + triangleLists},
                    RefusedCase{"IndexZero", triangleLists + "f 0//1 2//1 3//1\n"},
                    RefusedCase{"NegativeIndex", triangleLists + "f 1//1 2//-1 3//1\n"},
                    RefusedCase{"PositionPastTheList", triangleLists + "f 1//1 2//1 4//1\n"},
                    RefusedCase{"NormalPastTheList", triangleLists + "f 1//4 2//1 3//1\n"},
                    RefusedCase{"NoNormalsAtAll", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n"},
                    RefusedCase{"IndexBeyondIntDoesNotWrap", triangleLists + "f 4294967297//1 2//1 3//1\n"},
                    RefusedCase{"GoodFaceThenBadFace", triangleLists + "f 1//1 2//1 3//1\nf 1//1 2//1 3\n"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
