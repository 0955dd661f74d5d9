#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

// One object's draw as the shader takes it: its world matrix, texture choice, colour and range of the
// shared vertex buffer.
struct DrawRequest {
    glm::mat4 model{1.0f};
    int textureIndex = -1;
    glm::vec3 color{0.0f};
    int firstVertex = 0;
    int vertexCount = 0;
};

// Uploads "model" and "texID", "inColor" only for a flat colour (else it keeps the last value), and
// draws the range as triangles.
void CarryOut(const DrawRequest& request);

// Clears colour and depth with the clear colour already set.
void ClearFrame();

// The pixels of the frame being drawn (the back buffer), RGBA, bottom row first.
std::vector<unsigned char> ReadFrame(int width, int height);
