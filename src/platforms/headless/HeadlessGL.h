#pragma once

// OpenGL without a driver, for the tools that run the game headless, the tests and the benchmarks: glad is
// loaded from our resolver, whose functions record every call (name, arguments, and the data behind
// pointer arguments) and answer queries sensibly. A call the game is not expected to make goes to the
// unexpected-call handler, which by default names the function and aborts.

#include "render/GL.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct GLCall {
    std::string name;
    std::vector<long long> args;  // integer and enum arguments in order; pointer offsets as integers
    std::vector<float> floats;    // float arguments, or the floats a pointer argument points at
    std::vector<uint8_t> bytes;   // the pixels handed to glTexImage2D
    std::string text;             // a name or shader source handed over as a string
};

namespace HeadlessGL {

// Loads glad from the recording resolver and resets every recording, answer and the unexpected-call handler.
void Install();

// Called with the function's name when the game calls an OpenGL function the stand-in does not offer.
using UnexpectedCallHandler = void (*)(const std::string& name);
void SetUnexpectedCallHandler(UnexpectedCallHandler handler);

// Every call since Install or Clear, in order.
const std::vector<GLCall>& Calls();
void Clear();

// With recording off the stand-ins still answer but keep nothing: a stubbed-out OpenGL for benchmarks.
void SetRecording(bool on);

// The names of the recorded calls, in order.
std::vector<std::string> Names();
// The recorded calls with this name, in order.
std::vector<GLCall> CallsNamed(const std::string& name);

// Answers the stand-in gives; Install resets them.
struct Answers {
    bool vertexCompiles = true;
    bool fragmentCompiles = true;
    std::string infoLog;              // the compile log handed out on a failed compile
    GLint infoLogLength = -1;         // GL_INFO_LOG_LENGTH; -1 means infoLog's size plus its terminator
    std::map<std::string, GLint> attributeLocations{{"position", 0}, {"inTexcoord", 1}, {"inNormal", 2}};
    std::map<std::string, GLint> uniformLocations{{"model", 3}, {"view", 4},  {"proj", 5}, {"inColor", 6},
                                                  {"texID", 7}, {"tex0", 8}, {"tex1", 9}};
    const char* version = "4.5 (Core Profile) Recording GL";
    GLint maxTextureSize = 16384;     // GL_MAX_TEXTURE_SIZE: the widest and tallest texture taken
};
Answers& GetAnswers();

} // namespace HeadlessGL
