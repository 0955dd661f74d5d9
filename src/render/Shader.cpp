#include "render/Shader.h"

#include "assets/Vertex.h"
#include "core/Console.h"
#include "core/TextFile.h"
#include "render/ShaderDialect.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <vector>

namespace {

constexpr GLsizei vertexStride = sizeof(Vertex);

// A byte offset into the bound vertex buffer, in the pointer form glVertexAttribPointer takes.
const void* BufferOffset(std::uintptr_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// Prints one source between the rulers.
void PrintSource(const char* heading, const std::string& source)
{
    ConsoleWrite(Format("%s=====================\n", heading));
    ConsoleWrite(Format("%s\n", source.c_str()));
    ConsoleWrite(Format("=====================\n\n"));
}

// Hands a source to its shader as one zero-terminated string and compiles it; answers why it failed.
std::optional<Failure> CompileSource(GLuint shader, const std::string& source)
{
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return CheckShaderCompiled(shader);
}

// The three inputs in the order the game has always set them up (inTexcoord is enabled first).
void SetUpAttributes(GLuint program)
{
    const GLuint position = static_cast<GLuint>(glGetAttribLocation(program, "position"));
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, vertexStride, BufferOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(position);

    const GLuint normal = static_cast<GLuint>(glGetAttribLocation(program, "inNormal"));
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, vertexStride, BufferOffset(offsetof(Vertex, nx)));
    glEnableVertexAttribArray(normal);

    const GLuint texcoord = static_cast<GLuint>(glGetAttribLocation(program, "inTexcoord"));
    glEnableVertexAttribArray(texcoord);
    glVertexAttribPointer(texcoord, 2, GL_FLOAT, GL_FALSE, vertexStride, BufferOffset(offsetof(Vertex, u)));
}

// The heading line naming the stage that failed to compile.
const char* FailureHeading(GLuint shader)
{
    GLint type = 0;
    glGetShaderiv(shader, GL_SHADER_TYPE, &type);
    if (type == GL_VERTEX_SHADER) {
        return "Vertex shader failed to compile:\n";
    }
    if (type == GL_FRAGMENT_SHADER) {
        return "Fragment shader failed to compile:\n";
    }
    return "Shader failed to compile:\n";
}

} // namespace

std::optional<Failure> InitShader(const char* vertexFile, const char* fragmentFile, RenderState& state)
{
    const GLubyte* version = glGetString(GL_SHADING_LANGUAGE_VERSION);
    ConsoleWrite(Format("GLSL version: %s\n\n", version != nullptr ? reinterpret_cast<const char*>(version) : ""));
    const GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    const GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);

    // Both files are read before either is examined, so each missing one is reported.
    // What is printed is what is compiled: in the browser, the sources rewritten for OpenGL ES.
    std::optional<std::string> vertexSource = ReadShaderSource(vertexFile);
    std::optional<std::string> fragmentSource = ReadShaderSource(fragmentFile);
    if (vertexSource) {
        vertexSource = SourceForContext(*vertexSource);
    }
    if (fragmentSource) {
        fragmentSource = SourceForContext(*fragmentSource);
    }
    if (!vertexSource) {
        return Failure{Format("Failed to read from vertex shader file %s\n", vertexFile)};
    }
    PrintSource("Vertex Shader:\n", *vertexSource);
    if (!fragmentSource) {
        return Failure{Format("Failed to read from fragment shader file %s\n", fragmentFile)};
    }
    PrintSource("\nFragment Shader:\n", *fragmentSource);

    if (std::optional<Failure> failure = CompileSource(vertexShader, *vertexSource)) {
        return failure;
    }
    if (std::optional<Failure> failure = CompileSource(fragmentShader, *fragmentSource)) {
        return failure;
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    state.shaderProgram = program;

    SetUpAttributes(program);
    state.colorLocation = glGetUniformLocation(program, "inColor");
    state.texIdLocation = glGetUniformLocation(program, "texID");
    state.viewLocation = glGetUniformLocation(program, "view");
    state.projLocation = glGetUniformLocation(program, "proj");
    state.modelLocation = glGetUniformLocation(program, "model");
    return std::nullopt;
}

std::optional<std::string> ReadShaderSource(const char* path)
{
    std::optional<std::string> source = ReadTextFile(path);
    if (!source) {
        ConsoleWrite(Format("Can't open shader source file %s\n", path));
    }
    return source;
}

std::optional<Failure> CheckShaderCompiled(GLuint shader)
{
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_FALSE) {
        return std::nullopt;
    }
    ConsoleWrite(Format("%s", FailureHeading(shader)));
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    ConsoleWrite(Format("printing error message of %d bytes\n", logLength));
    // One spare zeroed character: an empty log, or a driver that writes less than it announced,
    // still prints as a terminated string.
    std::vector<GLchar> log(static_cast<size_t>(logLength > 0 ? logLength : 0) + 1, '\0');
    GLsizei written = 0;
    glGetShaderInfoLog(shader, logLength > 0 ? logLength : 0, &written, log.data());
    ConsoleWrite(Format("%d bytes retrieved\n", written));
    return Failure{Format("error message: %s\n", log.data())};
}
