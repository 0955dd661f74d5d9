/*
 * Answers OpenGL calls without drawing anything: the functions here append their name and
 * arguments to one shared list, and queries reply from a settable set of answers. Install passes
 * Resolve to the loader, which asks for functions by name and receives either a recording function
 * or a slot that reports the name when called. A caller installs first, then adjusts the answers,
 * runs the code that draws, and reads the list back. The state is plain file-level data without a
 * lock, so calls must not come from several threads at once.
 */
#include "platforms/headless/HeadlessGL.h"

#include "core/Console.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace HeadlessGL {
namespace {

std::vector<GLCall> calls;
Answers answers;
// Starts at 1 because OpenGL keeps 0 for "no object". Vertex arrays, buffers, shaders, programs
// and textures draw from this one counter, so two objects of different kinds never share a name
// between installs.
GLuint nextName = 1;
// Filled by CreateShader whether or not calls are recorded, because the compile status and shader
// type queries depend on it.
std::map<GLuint, GLenum> shaderTypes;

bool recording = true;
// Record returns this while recording is off, so callers can fill in floats or text without
// checking first. It never enters the list.
GLCall discarded;

// The reference points into the list, so the next recorded call may move it: fill in the extra
// data before recording anything else.
GLCall& Record(const char* name, std::initializer_list<long long> args)
{
    if (!recording) {
        return discarded;
    }
    calls.push_back(GLCall{name, args, {}, {}, {}});
    return calls.back();
}

bool Compiles(GLuint shader)
{
    // A shader name that CreateShader never gave out counts as compiled. Of the known ones, every
    // type but the vertex shader takes the fragment answer.
    auto found = shaderTypes.find(shader);
    if (found == shaderTypes.end()) {
        return true;
    }
    return found->second == GL_VERTEX_SHADER ? answers.vertexCompiles : answers.fragmentCompiles;
}

GLint LogLength()
{
    // A length of zero or more set in the answers wins, even if it disagrees with the text.
    // Otherwise the terminating null is counted, as OpenGL does: a log of "error" reports 6.
    return answers.infoLogLength >= 0 ? answers.infoLogLength : static_cast<GLint>(answers.infoLog.size() + 1);
}

GLint Lookup(const std::map<std::string, GLint>& table, const char* name)
{
    // OpenGL gives -1 for a name the program does not use, so a name left out of the answers looks
    // like an absent attribute or uniform.
    auto found = table.find(name);
    return found == table.end() ? -1 : found->second;
}

// The stand-ins. Each records its call; queries answer from `answers`.

const GLubyte* GLAD_API_PTR GetString(GLenum name)
{
    Record("glGetString", {name});
    const char* text = "Recording GL";
    if (name == GL_VERSION) {
        text = answers.version;
    } else if (name == GL_SHADING_LANGUAGE_VERSION) {
        text = "4.50";
    } else if (name == GL_VENDOR) {
        text = "Recording";
    }
    return reinterpret_cast<const GLubyte*>(text);
}

const GLubyte* GLAD_API_PTR GetStringi(GLenum name, GLuint index)
{
    Record("glGetStringi", {name, index});
    return reinterpret_cast<const GLubyte*>("GL_ARB_recording");
}

void GLAD_API_PTR GetIntegerv(GLenum name, GLint* value)
{
    Record("glGetIntegerv", {name});
    // One extension, to match GetStringi, which returns the same text whatever the index.
    if (name == GL_NUM_EXTENSIONS) {
        *value = 1;
    } else if (name == GL_MAX_TEXTURE_SIZE) {
        *value = answers.maxTextureSize;
    } else {
        *value = 0;
    }
}

void GLAD_API_PTR Enable(GLenum cap) { Record("glEnable", {cap}); }
void GLAD_API_PTR ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { Record("glClearColor", {}).floats = {r, g, b, a}; }
void GLAD_API_PTR Clear(GLbitfield mask) { Record("glClear", {mask}); }

void GLAD_API_PTR GenVertexArrays(GLsizei n, GLuint* names)
{
    Record("glGenVertexArrays", {n});
    // Names are given out even while recording is off, so switching it does not change the
    // numbering.
    for (GLsizei i = 0; i < n; ++i) names[i] = nextName++;
}
void GLAD_API_PTR BindVertexArray(GLuint name) { Record("glBindVertexArray", {name}); }
// Only the first name is kept, beside the count. With a count of zero the array is not read and 0
// is recorded.
void GLAD_API_PTR DeleteVertexArrays(GLsizei n, const GLuint* names) { Record("glDeleteVertexArrays", {n, n > 0 ? names[0] : 0}); }

void GLAD_API_PTR GenBuffers(GLsizei n, GLuint* names)
{
    Record("glGenBuffers", {n});
    for (GLsizei i = 0; i < n; ++i) names[i] = nextName++;
}
void GLAD_API_PTR BindBuffer(GLenum target, GLuint name) { Record("glBindBuffer", {target, name}); }
void GLAD_API_PTR BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    GLCall& call = Record("glBufferData", {target, static_cast<long long>(size), usage});
    // The contents are copied bit for bit as floats, whatever they hold, and bytes short of a
    // whole float are dropped: a size of 10 keeps two floats, 8 bytes.
    if (recording && data != nullptr && size > 0) {
        call.floats.resize(static_cast<size_t>(size) / sizeof(float));
        std::memcpy(call.floats.data(), data, call.floats.size() * sizeof(float));
    }
}
void GLAD_API_PTR DeleteBuffers(GLsizei n, const GLuint* names) { Record("glDeleteBuffers", {n, n > 0 ? names[0] : 0}); }

GLuint GLAD_API_PTR CreateShader(GLenum type)
{
    const GLuint name = nextName++;
    shaderTypes[name] = type;
    Record("glCreateShader", {type});
    return name;
}
void GLAD_API_PTR ShaderSource(GLuint shader, GLsizei count, const GLchar* const* strings, const GLint* lengths)
{
    // The last argument tells whether lengths were passed (1) or the strings end in a null (0).
    // The pieces are joined in order into one text.
    GLCall& call = Record("glShaderSource", {shader, count, lengths == nullptr ? 0 : 1});
    for (GLsizei i = 0; i < count; ++i) {
        call.text += lengths == nullptr ? std::string(strings[i]) : std::string(strings[i], lengths[i]);
    }
}
void GLAD_API_PTR CompileShader(GLuint shader) { Record("glCompileShader", {shader}); }
void GLAD_API_PTR GetShaderiv(GLuint shader, GLenum name, GLint* value)
{
    Record("glGetShaderiv", {shader, name});
    if (name == GL_COMPILE_STATUS) {
        *value = Compiles(shader) ? GL_TRUE : GL_FALSE;
    } else if (name == GL_INFO_LOG_LENGTH) {
        *value = LogLength();
    } else if (name == GL_SHADER_TYPE) {
        auto found = shaderTypes.find(shader);
        *value = found == shaderTypes.end() ? 0 : static_cast<GLint>(found->second);
    } else {
        *value = 0;
    }
}
void GLAD_API_PTR GetShaderInfoLog(GLuint shader, GLsizei size, GLsizei* length, GLchar* log)
{
    Record("glGetShaderInfoLog", {shader, size});
    GLsizei written = 0;
    if (size > 0) {
        // The size includes the terminator, so one character less is copied: a six-character log
        // with size 4 writes three characters and a null, and reports 3. With size 0 the log is
        // left untouched and the length is 0.
        written = static_cast<GLsizei>(std::min<size_t>(answers.infoLog.size(), static_cast<size_t>(size - 1)));
        std::memcpy(log, answers.infoLog.data(), static_cast<size_t>(written));
        log[written] = '\0';
    }
    if (length != nullptr) *length = written;
}

GLuint GLAD_API_PTR CreateProgram()
{
    const GLuint name = nextName++;
    Record("glCreateProgram", {});
    return name;
}
void GLAD_API_PTR AttachShader(GLuint program, GLuint shader) { Record("glAttachShader", {program, shader}); }
void GLAD_API_PTR LinkProgram(GLuint program) { Record("glLinkProgram", {program}); }
void GLAD_API_PTR UseProgram(GLuint program) { Record("glUseProgram", {program}); }
void GLAD_API_PTR DeleteProgram(GLuint program) { Record("glDeleteProgram", {program}); }

GLint GLAD_API_PTR GetAttribLocation(GLuint program, const GLchar* name)
{
    Record("glGetAttribLocation", {program}).text = name;
    return Lookup(answers.attributeLocations, name);
}
void GLAD_API_PTR VertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                      const void* pointer)
{
    // With a vertex buffer bound, OpenGL reads this pointer as a byte offset into it, so it is
    // recorded as a number.
    Record("glVertexAttribPointer", {index, size, type, normalized, stride, reinterpret_cast<long long>(pointer)});
}
void GLAD_API_PTR EnableVertexAttribArray(GLuint index) { Record("glEnableVertexAttribArray", {index}); }

GLint GLAD_API_PTR GetUniformLocation(GLuint program, const GLchar* name)
{
    Record("glGetUniformLocation", {program}).text = name;
    return Lookup(answers.uniformLocations, name);
}
void GLAD_API_PTR UniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value)
{
    if (!recording) return;  // called for every object in every frame: long runs skip even the copy
    // Sixteen floats a matrix, so a count of 2 copies 32.
    Record("glUniformMatrix4fv", {location, count, transpose}).floats.assign(value, value + 16 * count);
}
void GLAD_API_PTR Uniform3fv(GLint location, GLsizei count, const GLfloat* value)
{
    if (!recording) return;
    Record("glUniform3fv", {location, count}).floats.assign(value, value + 3 * count);
}
void GLAD_API_PTR Uniform1i(GLint location, GLint value) { Record("glUniform1i", {location, value}); }

void GLAD_API_PTR GenTextures(GLsizei n, GLuint* names)
{
    Record("glGenTextures", {n});
    for (GLsizei i = 0; i < n; ++i) names[i] = nextName++;
}
void GLAD_API_PTR ActiveTexture(GLenum unit) { Record("glActiveTexture", {unit}); }
void GLAD_API_PTR BindTexture(GLenum target, GLuint name) { Record("glBindTexture", {target, name}); }
void GLAD_API_PTR TexParameteri(GLenum target, GLenum name, GLint value) { Record("glTexParameteri", {target, name, value}); }
void GLAD_API_PTR TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels)
{
    GLCall& call = Record("glTexImage2D", {target, level, internalFormat, width, height, border, format, type});
    // Pixels are kept only for this format, since the row size below assumes three bytes a pixel.
    // Other uploads record their arguments alone.
    if (recording && pixels != nullptr && format == GL_BGR && type == GL_UNSIGNED_BYTE) {
        // Rows padded to four bytes: OpenGL's default unpack alignment.
        const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
        const auto* begin = static_cast<const uint8_t*>(pixels);
        // The padding of the last row is copied too, so the caller's buffer must hold it. A width
        // of 5 gives 15 bytes of pixels in rows of 16.
        call.bytes.assign(begin, begin + row * static_cast<size_t>(height));
    }
}
void GLAD_API_PTR GenerateMipmap(GLenum target) { Record("glGenerateMipmap", {target}); }
void GLAD_API_PTR DrawArrays(GLenum mode, GLint first, GLsizei count) { Record("glDrawArrays", {mode, first, count}); }

const std::map<std::string, GLADapiproc>& StandIns()
{
// Key and address come from the same word, so a function must be named like its OpenGL counterpart
// without the "gl". One missing from the table is treated as unexpected.
#define STAND_IN(name) {"gl" #name, reinterpret_cast<GLADapiproc>(&name)}
    static const std::map<std::string, GLADapiproc> table{
        STAND_IN(GetString), STAND_IN(GetStringi), STAND_IN(GetIntegerv), STAND_IN(Enable),
        STAND_IN(ClearColor), STAND_IN(Clear), STAND_IN(GenVertexArrays), STAND_IN(BindVertexArray),
        STAND_IN(DeleteVertexArrays), STAND_IN(GenBuffers), STAND_IN(BindBuffer), STAND_IN(BufferData),
        STAND_IN(DeleteBuffers), STAND_IN(CreateShader), STAND_IN(ShaderSource), STAND_IN(CompileShader),
        STAND_IN(GetShaderiv), STAND_IN(GetShaderInfoLog), STAND_IN(CreateProgram), STAND_IN(AttachShader),
        STAND_IN(LinkProgram), STAND_IN(UseProgram), STAND_IN(DeleteProgram), STAND_IN(GetAttribLocation),
        STAND_IN(VertexAttribPointer), STAND_IN(EnableVertexAttribArray), STAND_IN(GetUniformLocation),
        STAND_IN(UniformMatrix4fv), STAND_IN(Uniform3fv), STAND_IN(Uniform1i), STAND_IN(GenTextures),
        STAND_IN(ActiveTexture), STAND_IN(BindTexture), STAND_IN(TexParameteri), STAND_IN(TexImage2D),
        STAND_IN(GenerateMipmap), STAND_IN(DrawArrays),
    };
#undef STAND_IN
    return table;
}

// Every other function the loader asks for gets a slot of its own: calling it reaches the unexpected-call
// handler with the function's name, instead of jumping through a null pointer. Slots are kept across installs.
constexpr size_t unexpectedSlots = 1024;
// A name's position is its slot number. Pointers from an earlier install still look their name up
// here, so entries must not be removed or reordered.
std::vector<std::string> unexpectedNames;

// By default an unexpected call ends the run naming the function.
void AbortOnUnexpectedCall(const std::string& name)
{
    DiagnosticWrite("unexpected OpenGL call: " + name + "\n");
    std::abort();
}

UnexpectedCallHandler unexpectedCallHandler = &AbortOnUnexpectedCall;

// A plain function pointer carries no data, so each slot is a separate function that knows its
// number from the template argument.
template <size_t Slot>
void GLAD_API_PTR Unexpected()
{
    unexpectedCallHandler(unexpectedNames[Slot]);
}

template <size_t... Slots>
const std::array<GLADapiproc, sizeof...(Slots)>& UnexpectedStandIns(std::index_sequence<Slots...>)
{
    static const std::array<GLADapiproc, sizeof...(Slots)> table{&Unexpected<Slots>...};
    return table;
}

// The slot answering for `name`; beyond the last slot, nothing (the loader then leaves it null).
GLADapiproc UnexpectedStandIn(const std::string& name)
{
    const auto& table = UnexpectedStandIns(std::make_index_sequence<unexpectedSlots>());
    auto known = std::find(unexpectedNames.begin(), unexpectedNames.end(), name);
    // A name asked for again, as on a second install, gets its old slot back and uses up no new
    // one.
    if (known != unexpectedNames.end()) {
        return table[static_cast<size_t>(known - unexpectedNames.begin())];
    }
    if (unexpectedNames.size() == unexpectedSlots) {
        return nullptr;
    }
    unexpectedNames.push_back(name);
    return table[unexpectedNames.size() - 1];
}

GLADapiproc Resolve(const char* name)
{
    const auto& table = StandIns();
    auto found = table.find(name);
    return found == table.end() ? UnexpectedStandIn(name) : found->second;
}

} // namespace

void Install()
{
    // Everything is reset before loading because the loader itself queries OpenGL, such as the
    // version, and must meet the default answers. Answers set before an install are lost.
    recording = true;
    answers = Answers{};
    unexpectedCallHandler = &AbortOnUnexpectedCall;
    nextName = 1;
    shaderTypes.clear();
    LoadGL(&Resolve);
    // Drops the loader's own queries, so the list starts with the caller's first call.
    calls.clear();
}

// This is the live list, not a copy: further recorded calls extend it and may move its entries.
const std::vector<GLCall>& Calls() { return calls; }

// Empties only the list. Answers, the name counter and the shader types stay as they are.
void Clear() { calls.clear(); }

// While off, queries still answer and unexpected calls still reach their handler.
void SetRecording(bool on) { recording = on; }

void SetUnexpectedCallHandler(UnexpectedCallHandler handler)
{
    unexpectedCallHandler = handler != nullptr ? handler : &AbortOnUnexpectedCall;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const GLCall& call : calls) names.push_back(call.name);
    return names;
}

// Returns copies in call order, which outlast a later Clear; empty when nothing matches.
std::vector<GLCall> CallsNamed(const std::string& name)
{
    std::vector<GLCall> found;
    for (const GLCall& call : calls) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

// Changes through this reference apply from the next query on. Install resets the same object, so
// the reference itself stays valid.
Answers& GetAnswers() { return answers; }

} // namespace HeadlessGL
