#pragma once

#include "render/GL.h"

#include <vector>

class Model;

// Lays the models' vertices back to back in list order into an array of totalVertexCount vertices, so
// each model's first vertex lands at its firstVertex. Only whole vertices are copied, and nothing is
// written past the array even when the models and the count disagree.
std::vector<float> PackVertices(const std::vector<Model*>& models, int totalVertexCount);

// Packs the models into one array and uploads it as the one shared vertex buffer; returns its name.
GLuint FillVertexBuffer(const std::vector<Model*>& models, int totalVertexCount);
