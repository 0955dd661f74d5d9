/*
 * Drives InitShader against a recording OpenGL and real files in a scratch folder, then compares
 * the printed text, the recorded calls and the locations stored in the render state. The fixture
 * writes both sources before each test. The failure tests then delete a file or change the
 * recording GL's answers, which has to happen before InitShader runs. The expected console text is
 * put together from the same strings that are written to the files, so the two cannot drift apart.
 */
#include "render/Shader.h"

#include "render/RenderState.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
#include "support/ConsoleCapture.h"
#include "support/ScratchFolder.h"

#include "support/TestPrinting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// Neither source ends in a newline; the blocks below add the one before the closing rule. Strings
// at namespace scope are initialised from top to bottom, so these must stay above the blocks built
// from them.
const std::string vertexSource = "#version 150 core\nin vec3 position;\nvoid main() {}";
const std::string fragmentSource = "#version 150 core\nout vec4 color;\nvoid main() {}";

const std::string versionLine = "GLSL version: 4.50\n\n";
const std::string vertexBlock = "Vertex Shader:\n=====================\n" + vertexSource + "\n=====================\n\n";
// Starts with a newline of its own, so after the vertex block two blank lines come before this
// heading.
const std::string fragmentBlock =
    "\nFragment Shader:\n=====================\n" + fragmentSource + "\n=====================\n\n";

// The integer arguments of each recorded call with one name, in order.
using ArgLists = std::vector<std::vector<long long>>;
ArgLists Args(const std::string& name)
{
    ArgLists args;
    for (const GLCall& call : RecordingGL::CallsNamed(name)) args.push_back(call.args);
    return args;
}

// The names or sources handed to each recorded call with this name, in order.
std::vector<std::string> Texts(const std::string& name)
{
    std::vector<std::string> texts;
    for (const GLCall& call : RecordingGL::CallsNamed(name)) texts.push_back(call.text);
    return texts;
}

// Shader files in a folder of their own, the recording GL, and a fresh render state for each test.
class ShaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Tests change GetAnswers() and look at every call recorded, so each one has to start from
        // a fresh recording.
        RecordingGL::Install();
        vertexFile = folder.Write("textured-Vertex.glsl", vertexSource);
        fragmentFile = folder.Write("textured-Fragment.glsl", fragmentSource);
    }
    RenderState renderState;  // where the set-up records its handles

    // InitShader, which must fail with `lastMessage`; returns everything the game prints on the way, that
    // message (printed by the game's host) last.
    std::string InitShaderExpectingFailure(const std::string& lastMessage)
    {
        ConsoleCapture capture;
        EXPECT_TRUE(FailsWith(InitShader(vertexFile.c_str(), fragmentFile.c_str(), renderState), lastMessage));
        // InitShader hands the message back instead of printing it. If it printed the message as
        // well, the text would hold it twice and the callers' comparison would fail.
        return capture.Text() + lastMessage;
    }

    ScratchFolder folder;
    std::string vertexFile;
    std::string fragmentFile;
};

TEST_F(ShaderTest, BuildsTheProgramInTheFixedOrder)
{
    ConsoleCapture capture;
    // Stops here on failure, since the checks below read handles that only a finished set-up
    // records.
    ASSERT_EQ(InitShader(vertexFile.c_str(), fragmentFile.c_str(), renderState), std::nullopt);
    const GLuint program = renderState.shaderProgram;
    EXPECT_EQ(capture.Text(), versionLine + vertexBlock + fragmentBlock);

    // The third attribute is enabled before its pointer is given, the other way round from the
    // first two. The uniform lookup is listed once, though five of them are checked below.
    EXPECT_TRUE(RecordingGL::CalledInOrder({
        "glGetString", "glCreateShader", "glCreateShader",
        "glShaderSource", "glCompileShader", "glGetShaderiv",
        "glShaderSource", "glCompileShader", "glGetShaderiv",
        "glCreateProgram", "glAttachShader", "glAttachShader", "glLinkProgram",
        "glGetAttribLocation", "glVertexAttribPointer", "glEnableVertexAttribArray",
        "glGetAttribLocation", "glVertexAttribPointer", "glEnableVertexAttribArray",
        "glGetAttribLocation", "glEnableVertexAttribArray", "glVertexAttribPointer",
        "glGetUniformLocation"}));

    EXPECT_EQ(Args("glGetString"), (ArgLists{{GL_SHADING_LANGUAGE_VERSION}}));
    EXPECT_EQ(Args("glCreateShader"), (ArgLists{{GL_VERTEX_SHADER}, {GL_FRAGMENT_SHADER}}));
    // A shader's handle is what glCreateShader returns, not one of its arguments, so the handles
    // are taken from the glShaderSource calls. The text checks show which handle belongs to which
    // stage, and the later checks rest on that.
    const std::vector<GLCall> sources = RecordingGL::CallsNamed("glShaderSource");
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].text, vertexSource);
    EXPECT_EQ(sources[1].text, fragmentSource);
    const long long vertexShader = sources[0].args[0];
    const long long fragmentShader = sources[1].args[0];
    for (const GLCall& source : sources) {
        EXPECT_EQ(source.args[1], 1) << "one string";
        EXPECT_EQ(source.args[2], 0) << "no lengths: the string is zero-terminated";
    }
    EXPECT_EQ(Args("glCompileShader"), (ArgLists{{vertexShader}, {fragmentShader}}));
    EXPECT_EQ(Args("glGetShaderiv"),
              (ArgLists{{vertexShader, GL_COMPILE_STATUS}, {fragmentShader, GL_COMPILE_STATUS}}));
    EXPECT_EQ(Args("glAttachShader"), (ArgLists{{program, vertexShader}, {program, fragmentShader}}));
    EXPECT_EQ(Args("glLinkProgram"), (ArgLists{{program}}));

    // Attribute lookups and their layout: position 0, inNormal 2, inTexcoord 1 in the recording GL.
    EXPECT_EQ(Texts("glGetAttribLocation"), (std::vector<std::string>{"position", "inNormal", "inTexcoord"}));
    // One vertex is eight 4-byte floats, hence the stride of 32: position has 3 floats at 0, the
    // texture coordinate 2 at 12, the normal 3 at 20, ending at 32. The calls follow the lookup
    // order, so offset 20 comes before 12.
    EXPECT_EQ(Args("glVertexAttribPointer"), (ArgLists{{0, 3, GL_FLOAT, GL_FALSE, 32, 0},
                                                       {2, 3, GL_FLOAT, GL_FALSE, 32, 20},
                                                       {1, 2, GL_FLOAT, GL_FALSE, 32, 12}}));
    EXPECT_EQ(Args("glEnableVertexAttribArray"), (ArgLists{{0}, {2}, {1}}));

    EXPECT_EQ(Texts("glGetUniformLocation"), (std::vector<std::string>{"inColor", "texID", "view", "proj", "model"}));

    EXPECT_EQ(renderState.shaderProgram, program);
    // The five locations all differ, so one stored in the wrong field shows up.
    EXPECT_EQ(renderState.colorLocation, 6);
    EXPECT_EQ(renderState.texIdLocation, 7);
    EXPECT_EQ(renderState.viewLocation, 4);
    EXPECT_EQ(renderState.projLocation, 5);
    EXPECT_EQ(renderState.modelLocation, 3);
}

TEST_F(ShaderTest, InactiveAttributeIsFedWithoutComplaint)
{
    // With the name gone from the answers its lookup gives -1, which is how OpenGL reports an
    // attribute the program does not use.
    RecordingGL::GetAnswers().attributeLocations.erase("inNormal");
    ConsoleCapture capture;
    EXPECT_EQ(InitShader(vertexFile.c_str(), fragmentFile.c_str(), renderState), std::nullopt);
    EXPECT_EQ(capture.Text(), versionLine + vertexBlock + fragmentBlock);
    const std::vector<GLCall> pointers = RecordingGL::CallsNamed("glVertexAttribPointer");
    ASSERT_EQ(pointers.size(), 3u);
    // Pointers come in lookup order, so entry 1 is inNormal. The index parameter is unsigned, so
    // -1 arrives as 4294967295; the expected value takes the same route through GLuint, as a plain
    // -1 would not be equal.
    EXPECT_EQ(pointers[1].args[0], static_cast<long long>(static_cast<GLuint>(-1)));
}

struct MissingCase {
    const char* name;
    bool vertexMissing;
    bool fragmentMissing;
};

class ShaderMissingFile : public ShaderTest, public testing::WithParamInterface<MissingCase> {};

// Both reads happen before either result is judged. With both files missing, two "Can't open"
// lines are printed, yet only the vertex failure is returned.
TEST_P(ShaderMissingFile, TriesBothFilesThenReportsTheFirstMissing)
{
    const MissingCase& c = GetParam();
    // SetUp has already written both files, so a missing one is made by deleting it.
    if (c.vertexMissing) std::remove(vertexFile.c_str());
    if (c.fragmentMissing) std::remove(fragmentFile.c_str());

    std::string expected = versionLine;
    if (c.vertexMissing) expected += "Can't open shader source file " + vertexFile + "\n";
    if (c.fragmentMissing) expected += "Can't open shader source file " + fragmentFile + "\n";
    const std::string last = c.vertexMissing ? "Failed to read from vertex shader file " + vertexFile + "\n"
                                             : "Failed to read from fragment shader file " + fragmentFile + "\n";
    // Sources are printed after both reads. With only the fragment file missing, the order is
    // version line, "Can't open" line, vertex block, then the failure.
    if (!c.vertexMissing) expected += vertexBlock;
    expected += last;

    EXPECT_EQ(InitShaderExpectingFailure(last), expected);
    EXPECT_TRUE(RecordingGL::CallsNamed("glShaderSource").empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ShaderMissingFile,
                         testing::Values(MissingCase{"Vertex", true, false}, MissingCase{"Fragment", false, true},
                                         MissingCase{"Both", true, true}),
                         [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// One way for compilation to fail: which stages compile, the log the recording GL gives, and the
// lines expected between the source blocks and the final error message.
struct CompileCase {
    const char* name;
    bool vertexCompiles;
    bool fragmentCompiles;
    std::string log;
    GLint logLength;  // -1: the log's size with its terminator
    std::string report;
    int compiles;     // how many glCompileShader calls happen before it stops
};

class ShaderCompileFailure : public ShaderTest, public testing::WithParamInterface<CompileCase> {};

TEST_P(ShaderCompileFailure, PrintsTheStageAndTheLogThenStops)
{
    const CompileCase& c = GetParam();
    RecordingGL::GetAnswers().vertexCompiles = c.vertexCompiles;
    RecordingGL::GetAnswers().fragmentCompiles = c.fragmentCompiles;
    RecordingGL::GetAnswers().infoLog = c.log;
    RecordingGL::GetAnswers().infoLogLength = c.logLength;

    const std::string last = "error message: " + c.log + "\n";
    // Both source blocks are expected even when the vertex stage fails, because the sources are
    // printed before the first compile.
    EXPECT_EQ(InitShaderExpectingFailure(last), versionLine + vertexBlock + fragmentBlock + c.report + last);
    // A broken vertex shader ends the set-up at once, so the count stays 1 even if the fragment
    // shader is broken too.
    EXPECT_EQ(RecordingGL::CallsNamed("glCompileShader").size(), static_cast<size_t>(c.compiles));
    EXPECT_TRUE(RecordingGL::CallsNamed("glCreateProgram").empty());
}

// This is 27 characters long. OpenGL's log length counts the zero terminator, so the reports below
// announce 28 bytes and then 27 retrieved.
const std::string syntaxError = "0:3(1): error: syntax error";

// The empty log states its length of 0 outright, since -1 would make it 1 for the terminator
// alone. OpenGL gives 0 when there is no log.
INSTANTIATE_TEST_SUITE_P(
    Stages, ShaderCompileFailure,
    testing::Values(
        CompileCase{"Vertex", false, true, syntaxError, -1,
                    "Vertex shader failed to compile:\nprinting error message of 28 bytes\n27 bytes retrieved\n", 1},
        CompileCase{"VertexBeforeBrokenFragment", false, false, syntaxError, -1,
                    "Vertex shader failed to compile:\nprinting error message of 28 bytes\n27 bytes retrieved\n", 1},
        CompileCase{"Fragment", true, false, syntaxError, -1,
                    "Fragment shader failed to compile:\nprinting error message of 28 bytes\n27 bytes retrieved\n",
                    2},
        CompileCase{"EmptyLog", false, true, "", 0,
                    "Vertex shader failed to compile:\nprinting error message of 0 bytes\n0 bytes retrieved\n", 1}),
    [](const testing::TestParamInfo<CompileCase>& info) { return std::string(info.param.name); });

TEST(ShaderSource, ReadsTheWholeFileOrSaysItCannot)
{
    ScratchFolder folder;
    // Ends in two newlines, so a reader that goes line by line and drops or trims the end would be
    // caught.
    const std::string text = "line one\nline two\n\n";
    const std::string path = folder.Write("shader.glsl", text);
    EXPECT_EQ(ReadShaderSource(path.c_str()), text);

    ConsoleCapture capture;
    const std::string missing = folder.Path("absent.glsl");
    // A file that cannot be opened gives an empty optional, which callers can tell apart from a
    // file with no text.
    EXPECT_FALSE(ReadShaderSource(missing.c_str()).has_value());
    EXPECT_EQ(capture.Text(), "Can't open shader source file " + missing + "\n");
}

} // namespace
