/*
 * Gathers the models' vertices into one float array and uploads it as a static buffer.
 * FillVertexBuffer leaves that buffer bound to GL_ARRAY_BUFFER for the attribute set-up that
 * follows.
 */
#include "render/VertexBuffer.h"

#include "assets/Vertex.h"
#include "assets/Model.h"

#include <algorithm>

std::vector<float> PackVertices(const std::vector<Model*>& models, int totalVertexCount)
{
    std::vector<float> packed(static_cast<size_t>(std::max(totalVertexCount, 0)) * floatsPerVertex, 0.0f);
    size_t offset = 0;
    for (const Model* model : models) {
        const size_t wanted = static_cast<size_t>(std::max(model->vertexCount, 0)) * floatsPerVertex;
        // Clamping the start keeps the unsigned subtraction below from wrapping once the offset
        // passes the end.
        const size_t start = std::min(offset, packed.size());
        const size_t count = std::min({wanted, model->vertexData.size(), packed.size() - start});
        std::copy_n(model->vertexData.begin(), count, packed.begin() + static_cast<std::ptrdiff_t>(start));
        // Advances by the declared size, not the copied one: with counts 3 and 6, the second model
        // starts at vertex 3 even if the first brought fewer floats, and the gap stays zero.
        offset += wanted;
    }
    return packed;
}

GLuint FillVertexBuffer(const std::vector<Model*>& models, int totalVertexCount)
{
    const std::vector<float> packed = PackVertices(models, totalVertexCount);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                 GL_STATIC_DRAW);
    return buffer;
}
