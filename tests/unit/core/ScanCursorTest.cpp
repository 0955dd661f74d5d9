/*
 * Holds ScanCursor to the behaviour of scanf for the two formats used here: the return value, the
 * characters consumed and the values stored. One table of cases is checked against written
 * expectations and, under glibc, against fscanf itself, which random near-numbers then test
 * further. The cursor and the library both fill a ScanOutcome, so their answers compare directly.
 * Splitting into words is checked separately.
 */
#include "core/ScanCursor.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// A space or newline in a format matches any run of whitespace, even none, so the final \n also
// consumes the line end after the last number. The slashes of the face format must match exactly,
// with no whitespace before them.
constexpr const char* tripleFormat = "%f %f %f\n";
constexpr const char* faceFormat = "%d//%d %d//%d %d//%d\n";

// One scan: what scanf stores, returns and consumes for this input.
struct ScanCase {
    const char* name;
    const char* format;
    std::string input;
    // -1 when the input ends before the first conversion, 0 when the first conversion meets text
    // that does not fit, otherwise the number of values stored.
    int result;
    size_t consumed;
    std::vector<double> values;  // the stored conversions, in order
};

// What a scan gave, the same shape for the cursor and for the C library.
struct ScanOutcome {
    int result = 0;
    size_t consumed = 0;
    float floats[3] = {-7.0f, -7.0f, -7.0f};
    // Wider than int so that a saturated value stays visibly out of range. -7 marks slots that no
    // conversion reached.
    long long ints[6] = {-7, -7, -7, -7, -7, -7};
};

bool IsFloatFormat(const char* format)
{
    return std::strcmp(format, tripleFormat) == 0;
}

ScanOutcome ScanWithCursor(const std::string& input, const char* format)
{
    ScanOutcome outcome;
    ScanCursor cursor(input);
    // Both arrays are passed whatever the format; StoredValues later picks the one that the format
    // fills.
    outcome.result = cursor.Scan(format, outcome.floats, outcome.ints);
    outcome.consumed = cursor.Position();
    return outcome;
}

// The stored values as doubles, so float and integer cases compare alike.
std::vector<double> StoredValues(const ScanOutcome& outcome, const char* format)
{
    std::vector<double> values;
    // A result of -1 gives no passes, so an ended input yields an empty list just as a result of 0
    // does.
    for (int i = 0; i < outcome.result; ++i) {
        values.push_back(IsFloatFormat(format) ? outcome.floats[i] : static_cast<double>(outcome.ints[i]));
    }
    return values;
}

// NaN equals NaN here: "nan" is a number scanf reads.
void ExpectSameValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // Stops this helper before the loop can index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(actual[i])) << "value " << i;
        } else {
            EXPECT_EQ(actual[i], expected[i]) << "value " << i;
        }
    }
}

const double inf = INFINITY;

// A failed conversion keeps what it has already consumed: "-x" loses the sign, and "in the" loses
// the space that broke the match with "inf". "1/2/3" stores 1, matches one slash and stops at the
// 2, so two characters are consumed. 0.05f is written as a float because the stored float, widened
// to double, differs from the double 0.05.
const ScanCase scanCases[] = {
    {"ThreeFloats", tripleFormat, "1 2.5 -3e2\nv", 3, 11, {1, 2.5, -300}},
    {"TwoFloatsThenEnd", tripleFormat, "1 2", 2, 3, {1, 2}},
    {"NothingLeft", tripleFormat, "", -1, 0, {}},
    {"OnlyWhitespace", tripleFormat, " \t\r\n", -1, 4, {}},
    {"WordIsLeftForNextRead", tripleFormat, "statement 1 2", 0, 0, {}},
    {"ExponentWithoutDigitsIsSwallowed", tripleFormat, "1e x", 1, 3, {1}},
    {"LoneSignIsSwallowed", tripleFormat, "-x", 0, 1, {}},
    {"NanMismatchSwallowsTheLetter", tripleFormat, "nv 1", 0, 2, {}},
    {"InfMismatchSwallowsTheSpace", tripleFormat, "in the", 0, 3, {}},
    {"SpecialValues", tripleFormat, "infinity -INF nan", 3, 17, {inf, -inf, NAN}},
    {"HexadecimalFloat", tripleFormat, "0x1p3 0X.8 2", 3, 12, {8, 0.5, 2}},
    {"BareHexPrefixIsNoNumber", tripleFormat, "0x", 0, 2, {}},
    {"SecondDotStartsNextNumber", tripleFormat, "1.5.25", 2, 6, {1.5, 0.25}},
    {"SignedFractionStopsAtLetter", tripleFormat, "+.5e-1z", 1, 6, {0.05f}},
    {"LoneDotIsNoNumber", tripleFormat, ". 2", 0, 1, {}},
    {"Face", faceFormat, "1//2 3//4 5//6\nf", 6, 15, {1, 2, 3, 4, 5, 6}},
    {"FaceWithSignsAndZeros", faceFormat, "-1//+2 0//0 7//8", 6, 16, {-1, 2, 0, 0, 7, 8}},
    {"SpaceBeforeSlashesStops", faceFormat, "1// 2 3 //4", 3, 7, {1, 2, 3}},
    {"TextureIndexStopsAtSecondSlash", faceFormat, "1/2/3 4/5/6", 1, 2, {1}},
    {"PositionsOnly", faceFormat, "1 2 3", 1, 1, {1}},
    {"EndAfterTwoCorners", faceFormat, "1//2 3//4\n", 4, 10, {1, 2, 3, 4}},
    {"NoFaceAtAll", faceFormat, "  ", -1, 2, {}},
    {"LoneSignBeforeSlashes", faceFormat, "-//1", 0, 1, {}},
};

class ScanCursorCases : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanCursorCases, StoresReturnsAndConsumesAsScanfDoes)
{
    const ScanCase& c = GetParam();
    const ScanOutcome outcome = ScanWithCursor(c.input, c.format);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.consumed, c.consumed);
    ExpectSameValues(StoredValues(outcome, c.format), c.values);
}

INSTANTIATE_TEST_SUITE_P(Formats, ScanCursorCases, testing::ValuesIn(scanCases),
                         [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(ScanCursor, IntegersBeyondIntSaturateInsteadOfWrapping)
{
    // 4294967297 is 2^32 + 1 and would wrap to 1, which looks like a valid index. Slots 0 and 2
    // hold the first numbers of the first two corners.
    const ScanOutcome outcome = ScanWithCursor("4294967297//1 -99999999999//1 1//1", faceFormat);
    ASSERT_EQ(outcome.result, 6);
    EXPECT_GT(outcome.ints[0], 2147483647LL);
    EXPECT_LT(outcome.ints[2], -2147483648LL);
}

struct WordCase {
    const char* name;
    std::string input;
    std::vector<std::string> words;
};

class ScanCursorWords : public testing::TestWithParam<WordCase> {};

TEST_P(ScanCursorWords, SplitsOnWhitespaceOnly)
{
    ScanCursor cursor(GetParam().input);
    std::vector<std::string> words;
    std::string word;
    while (cursor.ReadWord(word)) {
        words.push_back(word);
    }
    EXPECT_EQ(words, GetParam().words);
    // Whitespace after the last word must be consumed too by the time ReadWord reports that no
    // word is left.
    EXPECT_EQ(cursor.Position(), GetParam().input.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScanCursorWords,
    testing::Values(WordCase{"Empty", "", {}}, WordCase{"AllWhitespaceKinds", " v\t1\r\n2\v3\f# x  ", {"v", "1", "2", "3", "#", "x"}},
                    WordCase{"LongWordStaysWhole", std::string(300, 'v') + " f", {std::string(300, 'v'), "f"}},
                    WordCase{"SlashesBelongToTheWord", "1//2 1/2/3", {"1//2", "1/2/3"}}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

#ifdef __GLIBC__
// The C library's own answer, read through a memory stream exactly as the game once read its files.
ScanOutcome ScanWithLibrary(const std::string& input, const char* format)
{
    ScanOutcome outcome;
    std::string copy = input;
    copy.push_back('\0');
    // The stream covers only input.size() bytes, so the added null is outside it and fscanf meets
    // the end right after the input.
    FILE* stream = fmemopen(copy.data(), input.size(), "r");
    // %d stores into an int, so the values are read here and widened into the outcome afterwards.
    // Unreached slots keep the same -7 as on the cursor's side.
    int ints[6] = {-7, -7, -7, -7, -7, -7};
    if (IsFloatFormat(format)) {
        outcome.result = std::fscanf(stream, format, &outcome.floats[0], &outcome.floats[1], &outcome.floats[2]);
    } else {
        outcome.result = std::fscanf(stream, format, &ints[0], &ints[1], &ints[2], &ints[3], &ints[4], &ints[5]);
    }
    std::copy(ints, ints + 6, outcome.ints);
    // The stream position after the scan is the number of characters consumed, comparable with the
    // cursor's Position().
    outcome.consumed = static_cast<size_t>(std::ftell(stream));
    std::fclose(stream);
    return outcome;
}

// True when the cursor saturated an integer that the C library would have wrapped.
bool OutOfIntRange(const ScanOutcome& outcome)
{
    // A float scan leaves these slots at -7, so only face scans can be out of range.
    for (long long value : outcome.ints) {
        if (value > 2147483647LL || value < -2147483648LL) return true;
    }
    return false;
}

void ExpectLibraryAgrees(const std::string& input, const char* format)
{
    const ScanOutcome ours = ScanWithCursor(input, format);
    // The two differ by design here, so there is nothing to compare;
    // IntegersBeyondIntSaturateInsteadOfWrapping covers such values.
    if (OutOfIntRange(ours)) {
        return;
    }
    const ScanOutcome library = ScanWithLibrary(input, format);
    EXPECT_EQ(ours.result, library.result) << '"' << input << '"';
    EXPECT_EQ(ours.consumed, library.consumed) << '"' << input << '"';
    ExpectSameValues(StoredValues(ours, format), StoredValues(library, format));
}

TEST(ScanCursorAgainstLibrary, AgreesOnEveryCase)
{
    // Confirms that the written expectations in the table are what the C library really does.
    for (const ScanCase& c : scanCases) {
        ExpectLibraryAgrees(c.input, c.format);
    }
}

TEST(ScanCursorAgainstLibrary, AgreesOnGeneratedNearNumbers)
{
    // Only digits, signs, separators and letters found in exponents, hexadecimal prefixes, nan and
    // infinity, plus z, so many strings break off in the middle of a number.
    const std::string alphabet = "0123456789+-.eEpPxXnaNAifItyY /\n\tz";
    // The seed is fixed, so a failing input turns up again on the next run.
    std::mt19937 random(20240611);
    // Stops at the first input that disagrees instead of reporting thousands.
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        std::string input;
        // Lengths run from 0 to 13, so empty input is covered as well.
        const size_t length = random() % 14;
        for (size_t k = 0; k < length; ++k) {
            input += alphabet[random() % alphabet.size()];
        }
        ExpectLibraryAgrees(input, tripleFormat);
        ExpectLibraryAgrees(input, faceFormat);
    }
}
#endif

} // namespace
