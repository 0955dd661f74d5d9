#pragma once

#include "core/Failure.h"
#include "render/GL.h"
#include "render/RenderState.h"

#include <optional>
#include <string>

// Builds the game's one shader program from the two source files, feeds it the shared vertex buffer's
// layout in the bound vertex array, and records the program and its uniform locations in `state`; does
// not make it current. A missing file or a failed compile stops it there, and it answers why.
[[nodiscard]] std::optional<Failure> InitShader(const char* vertexFile, const char* fragmentFile, RenderState& state);

// The whole source file, or nothing (after saying so) when it cannot be opened.
std::optional<std::string> ReadShaderSource(const char* path);

// Nothing when the shader compiled; otherwise prints the stage, the log's size and how much of it came
// back, and answers with the log itself as the failure.
std::optional<Failure> CheckShaderCompiled(GLuint shader);
