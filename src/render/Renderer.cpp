/*
 * Issues the game's OpenGL calls from one set of handles held in `state`. LoadTextures and
 * SetUpBuffers fill the handles at start-up; a frame then clears, makes the program current,
 * uploads the matrices, binds textures and vertex array, and draws its requests. Uniform uploads
 * act on the current program, so UseProgram has to come before them. Uniform values also outlast a
 * draw, which is why Draw and Skip apply the same colour test.
 */
#include "core/Console.h"
#include "render/Renderer.h"

#include "assets/Model.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "render/VertexBuffer.h"
#include "scene/Camera.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdio>

Renderer::Renderer(const RenderState& state) : state(state)
{
    // Passes the members' own defaults, so a projection exists from construction: 1536 / 864 gives
    // an aspect of about 1.78.
    SetWindowSize(width, height);
}

void Renderer::PrintDriver()
{
    ConsoleWrite(Format("\nOpenGL loaded\n"));
    ConsoleWrite(Format("Vendor:   %s\n", reinterpret_cast<const char*>(glGetString(GL_VENDOR))));
    ConsoleWrite(Format("Renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    ConsoleWrite(Format("Version:  %s\n\n", reinterpret_cast<const char*>(glGetString(GL_VERSION))));
}

std::optional<Failure> Renderer::LoadTextures(const char* wallFile, const char* floorFile)
{
    if (std::optional<Failure> failure = LoadTexture(state.wallTexture, wallFile)) {
        return failure;
    }
    return LoadTexture(state.floorTexture, floorFile);
}

// The attribute layout recorded by the shader set-up lands in the vertex array and refers to the buffer
// bound here, so both come first.
std::optional<Failure> Renderer::SetUpBuffers(const std::vector<Model*>& models, int totalVertexCount,
                                              const char* vertexFile, const char* fragmentFile)
{
    glGenVertexArrays(1, &state.vertexArray);
    glBindVertexArray(state.vertexArray);
    // The new buffer is still bound to GL_ARRAY_BUFFER on return, and the attribute pointers set
    // in InitShader capture that binding.
    state.vertexBuffer = FillVertexBuffer(models, totalVertexCount);
    if (std::optional<Failure> failure = InitShader(vertexFile, fragmentFile, state)) {
        return failure;
    }
    // Unbinding keeps later attribute calls from changing the recorded layout; BindFrameResources
    // binds the array again.
    glBindVertexArray(0);
    return std::nullopt;
}

// The size is fixed after start-up, so the projection is computed once here, never per frame.
void Renderer::SetWindowSize(int width, int height)
{
    this->width = width;
    this->height = height;
    // The casts come before the division, because 1536 / 864 in integers would give 1.
    projection = Perspective(static_cast<float>(width) / static_cast<float>(height));
}

void Renderer::ResizeDrawingArea(int width, int height)
{
    // SetWindowSize touches only the stored size and the projection, so the viewport is set
    // separately here.
    glViewport(0, 0, width, height);
    SetWindowSize(width, height);
}

void Renderer::EnableDepthTest()
{
    glEnable(GL_DEPTH_TEST);
}

void Renderer::ClearFrame()
{
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    // Depth is cleared along with colour, otherwise depths left from the previous frame could hide
    // new triangles.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::UseProgram()
{
    glUseProgram(state.shaderProgram);
}

void Renderer::UploadView(const glm::mat4& view)
{
    // GL_FALSE means no transpose: glm stores matrices column by column, as OpenGL reads them.
    glUniformMatrix4fv(state.viewLocation, 1, GL_FALSE, glm::value_ptr(view));
}

void Renderer::UploadProjection()
{
    glUniformMatrix4fv(state.projLocation, 1, GL_FALSE, glm::value_ptr(projection));
}

// The sampler locations are looked up every frame, as the game always has.
void Renderer::BindFrameResources()
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.wallTexture);
    // A sampler uniform takes the texture unit's number, here 0, not the texture's name.
    glUniform1i(glGetUniformLocation(state.shaderProgram, "tex0"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.floorTexture);
    glUniform1i(glGetUniformLocation(state.shaderProgram, "tex1"), 1);
    glBindVertexArray(state.vertexArray);
}

void Renderer::Draw(const DrawRequest& request)
{
    glUniformMatrix4fv(state.modelLocation, 1, GL_FALSE, glm::value_ptr(request.world));
    glUniform1i(state.texIdLocation, request.textureIndex);
    if (request.textureIndex == -1) {
        glUniform3fv(state.colorLocation, 1, glm::value_ptr(request.color));
    }
    // The range counts vertices, not floats: firstVertex 36 with vertexCount 12 draws vertices 36
    // to 47, which is four triangles.
    glDrawArrays(GL_TRIANGLES, request.model->firstVertex, request.model->vertexCount);
}

void Renderer::Skip(const DrawRequest& request)
{
    if (request.textureIndex == -1) {
        glUniform3fv(state.colorLocation, 1, glm::value_ptr(request.color));
    }
}

void Renderer::Release()
{
    glDeleteProgram(state.shaderProgram);
    glDeleteBuffers(1, &state.vertexBuffer);
    glDeleteVertexArrays(1, &state.vertexArray);
}

void Renderer::ReleaseTextures()
{
    glDeleteTextures(1, &state.wallTexture);
    glDeleteTextures(1, &state.floorTexture);
    // OpenGL ignores the name 0 on deletion, so calling this twice deletes nothing the second
    // time.
    state.wallTexture = 0;
    state.floorTexture = 0;
}

std::vector<unsigned char> Renderer::ReadFrame() const
{
    // Four bytes per pixel, multiplied as size_t: 1536 x 864 needs 5,308,416 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
