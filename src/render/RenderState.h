#pragma once

#include "render/GL.h"

// The OpenGL handles the renderer owns: set once during start-up, read by every frame.
struct RenderState {
    GLuint shaderProgram = 0;
    GLuint vertexBuffer = 0;
    GLuint vertexArray = 0;
    GLint viewLocation = 0;
    GLint projLocation = 0;
    GLint modelLocation = 0;
    GLint colorLocation = 0;
    GLint texIdLocation = 0;
    GLuint wallTexture = 0;
    GLuint floorTexture = 0;
};
