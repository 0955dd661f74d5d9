#pragma once

#include "render/GL.h"
#include "render/RenderState.h"

#include <optional>
#include <string>

// Builds the game's one shader program from the two source files, feeds it the shared vertex buffer's
// layout in the bound vertex array, and records the program and its uniform locations in `state`.
// Returns the program; does not make it current. A missing file or a failed compile ends the process.
GLuint InitShader(const char* vertexFile, const char* fragmentFile, RenderState& state);

// The whole source file, or nothing (after saying so) when it cannot be opened.
std::optional<std::string> ReadShaderSource(const char* path);

// Returns when the shader compiled; otherwise prints the stage, the log and its size and ends the process.
void CheckShaderCompiled(GLuint shader);
