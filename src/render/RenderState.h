#pragma once

#include "render/GL.h"

// The program-wide OpenGL handles: set once during start-up, read by the frame and the objects.
struct RenderState {
    GLuint shaderProgram = 0;
    GLuint vertexBuffer = 0;
    GLint totalVertexCount = 0;
    GLint viewLocation = 0;
    GLint projLocation = 0;
    GLint modelLocation = 0;
    GLint colorLocation = 0;
    GLint texIdLocation = 0;
    GLuint wallTexture = 0;
    GLuint floorTexture = 0;
};

// The one instance.
extern RenderState renderState;
