/*
 * Runs ToGlslEs300 over a table of shader sources and compares the whole returned text. The first
 * line that is a #version directive gives way to the ES 3.00 header, its indentation included.
 * With no such line the header goes in front, and the rest stays as it was.
 */
#include "render/ShaderDialect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DialectCase {
    const char* name;
    std::string source;
    std::string expected;
};

// Has no newline at its end, because the ending of the replaced line stays: "\r\n" follows it in
// the CRLF case, nothing in the last-line case.
const std::string es300 = "#version 300 es\nprecision highp float;";

class ShaderDialectTest : public testing::TestWithParam<DialectCase> {};

TEST_P(ShaderDialectTest, RewritesOnlyTheVersionLine)
{
    EXPECT_EQ(ToGlslEs300(GetParam().source), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ShaderDialectTest,
    testing::Values(
        DialectCase{"DesktopVersion", "#version 150 core\n\nin vec3 position;\nvoid main() {}\n",
                    es300 + "\n\nin vec3 position;\nvoid main() {}\n"},
        DialectCase{"AfterCommentAndIndented", "// lit walls\n  #version 150 core\nout vec4 c;",
                    "// lit walls\n" + es300 + "\nout vec4 c;"},
        DialectCase{"CrlfLine", "#version 150 core\r\nvoid main() {}\r\n", es300 + "\r\nvoid main() {}\r\n"},
        DialectCase{"LastLineWithoutNewline", "void f();\n#version 150", "void f();\n" + es300},
        DialectCase{"NoVersionLine", "void main() {}\n", es300 + "\nvoid main() {}\n"},
        // Only the first directive is the version; a later one is left for the compiler to refuse.
        DialectCase{"SecondVersionLineKept", "#version 150 core\n#version 330\n", es300 + "\n#version 330\n"},
        DialectCase{"VersionInsideALineIsNotADirective", "int x; // #version 150\n",
                    es300 + "\nint x; // #version 150\n"}),
    [](const testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

} // namespace
