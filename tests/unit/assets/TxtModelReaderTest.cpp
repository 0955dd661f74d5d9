/*
 * Checks ReadTxtModel on texts made of a float count followed by that many floats. Accepted cases
 * compare the floats, their number and the number of whole vertices separately, because floats
 * that do not fill a vertex are still kept. Refused cases compare the complete message, so each
 * kind of failure stays distinguishable.
 */
#include "assets/TxtModelReader.h"

#include "ModelRefusal.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// Eight distinct floats per vertex: 1..8, 9..16, ...
std::vector<float> Sequence(int count)
{
    std::vector<float> values;
    for (int i = 1; i <= count; ++i) values.push_back(static_cast<float>(i));
    return values;
}

std::string Join(const std::vector<float>& values, const char* separator = " ")
{
    std::string text;
    // std::to_string writes six decimals, as in "1.000000", which reads back exactly for the small
    // whole numbers of Sequence. The separator also follows the last value, so the text ends in
    // whitespace.
    for (float value : values) text += std::to_string(value) + separator;
    return text;
}

struct TxtCase {
    const char* name;
    std::string text;
    std::vector<float> floats;  // every float kept, spare ones included
    // Eight floats make a vertex and the rest are spare: 20 floats give 2 vertices, 3 floats give
    // 0.
    int vertexCount;
};

class TxtReaderReads : public testing::TestWithParam<TxtCase> {};

TEST_P(TxtReaderReads, KeepsTheDeclaredFloatsAndWholeVertices)
{
    const TxtCase& c = GetParam();
    const ModelReadResult result = ReadTxtModel(c.text, "models/test.txt");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.vertexData, c.floats);
    EXPECT_EQ(result.vertexCount, c.vertexCount);
    EXPECT_EQ(result.floatCount, static_cast<int>(c.floats.size()));
}

// In "3.5 1 2" the count stops at the dot and is 3, so the floats are .5, 1 and 2. Once the
// declared floats are read, the remaining text is not looked at, even if it holds no numbers.
INSTANTIATE_TEST_SUITE_P(
    Texts, TxtReaderReads,
    testing::Values(TxtCase{"TwoWholeVertices", "16\n" + Join(Sequence(16), "\n"), Sequence(16), 2},
                    TxtCase{"SpareFloatsAreKeptButNotCounted", "20 " + Join(Sequence(20)), Sequence(20), 2},
                    TxtCase{"ZeroCount", "0", {}, 0},
                    TxtCase{"ZeroCountWithTrailingText", "0\nanything", {}, 0},
                    TxtCase{"WindowsLineEndsAndTabs", "3\r\n1.5\t-2\r\n3e1\r\n", {1.5f, -2.0f, 30.0f}, 0},
                    TxtCase{"LastFloatAtEndOfText", "2 +.5 -0.25", {0.5f, -0.25f}, 0},
                    TxtCase{"TextAfterTheFloatsIsIgnored", "2 1 2 not read", {1.0f, 2.0f}, 0},
                    TxtCase{"CountReadAsAnIntegerOnly", "3.5 1 2", {0.5f, 1.0f, 2.0f}, 0}),
    [](const testing::TestParamInfo<TxtCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string text;
    std::string message;
};

class TxtReaderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(TxtReaderRefuses, WithOneLineNamingTheFile)
{
    ExpectRefused(ReadTxtModel(GetParam().text, "models/bad.txt"), GetParam().message);
}

// The path must match the one passed in the test above. Shared by texts with no count and by a
// count too large for an int.
const std::string noCount = "File \"models/bad.txt\" does not start with a float count. Exiting...\n";

// "8 1 2 3" runs out between floats and is reported as too short, while "3 1 2 1e" ends inside a
// number and is reported as not a float. 1e99 is well formed but exceeds the range of float.
// 2000000000 still fits an int, so it passes as a count and must be refused for the missing
// floats.
INSTANTIATE_TEST_SUITE_P(
    Texts, TxtReaderRefuses,
    testing::Values(
        RefusedCase{"EmptyFile", "", noCount}, RefusedCase{"OnlyWhitespace", " \n\t", noCount},
        RefusedCase{"CountNotANumber", "eight 1 2", noCount},
        RefusedCase{"CountBeyondInt", "99999999999 1 2", noCount},
        RefusedCase{"NegativeCount", "-8 1 2 3 4 5 6 7 8",
                    "File \"models/bad.txt\" declares a negative float count of -8. Exiting...\n"},
        RefusedCase{"FileEndsEarly", "8 1 2 3\n",
                    "File \"models/bad.txt\" holds fewer floats than the 8 it declares. Exiting...\n"},
        RefusedCase{"HugeCountIsNotAllocated", "2000000000 1 2 3",
                    "File \"models/bad.txt\" holds fewer floats than the 2000000000 it declares. Exiting...\n"},
        RefusedCase{"WordAmongFloats", "3 1 x 2",
                    "File \"models/bad.txt\" holds something other than a float among its 3 floats. Exiting...\n"},
        RefusedCase{"BrokenExponentAtEnd", "3 1 2 1e",
                    "File \"models/bad.txt\" holds something other than a float among its 3 floats. Exiting...\n"},
        RefusedCase{"FloatOutOfRange", "3 1 2 1e99",
                    "File \"models/bad.txt\" holds something other than a float among its 3 floats. Exiting...\n"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
