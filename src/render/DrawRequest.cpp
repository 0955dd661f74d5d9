/*
 * Issues its GL calls against whatever program, vertex array and framebuffer are bound, so callers
 * bind them first.
 */
#include "render/DrawRequest.h"

#include "render/GL.h"
#include "render/RenderState.h"

#include <glm/gtc/type_ptr.hpp>

void CarryOut(const DrawRequest& request)
{
    glUniformMatrix4fv(renderState.modelLocation, 1, GL_FALSE, glm::value_ptr(request.model));
    glUniform1i(renderState.texIdLocation, request.textureIndex);
    // At -1 the draw is untextured; otherwise the color uniform keeps its earlier value.
    if (request.textureIndex == -1) {
        glUniform3fv(renderState.colorLocation, 1, glm::value_ptr(request.color));
    }
    glDrawArrays(GL_TRIANGLES, request.firstVertex, request.vertexCount);
}

void ClearFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<unsigned char> ReadFrame(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows arrive bottom first, four bytes a pixel: 2 by 3 fills 24.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
