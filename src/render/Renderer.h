#pragma once

#include "assets/DrawRequest.h"
#include "core/Failure.h"
#include "render/RenderState.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

class Model;

// Every OpenGL call the game makes once it runs: the set-up of the program, textures and shared buffer,
// each frame's clear, uploads and draws, and the teardown. Owns the handles and uniform locations.
class Renderer {
public:
    // A renderer with these handles and locations (tests start from chosen ones; the game from none),
    // projecting for the default 1536 x 864 window until told the real size.
    explicit Renderer(const RenderState& state = {});

    // Prints what the driver reports about itself.
    static void PrintDriver();

    // Loads the wall and floor textures, in that order; stops at the first that fails and answers why.
    [[nodiscard]] std::optional<Failure> LoadTextures(const char* wallFile, const char* floorFile);
    // Makes the vertex array, uploads every model into the shared buffer and builds the shader program,
    // whose attribute layout lands in that vertex array; leaves no vertex array bound. A shader that
    // cannot be read or compiled stops it there, and it answers why.
    [[nodiscard]] std::optional<Failure> SetUpBuffers(const std::vector<Model*>& models, int totalVertexCount,
                                                      const char* vertexFile, const char* fragmentFile);
    // Fixes the projection for a drawing area of this many pixels.
    void SetWindowSize(int width, int height);
    // Follows a drawing area that changed size (the browser's page): the viewport and the projection.
    // The desktop window keeps its start-up size and never calls this.
    void ResizeDrawingArea(int width, int height);
    // Turns on the depth test.
    void EnableDepthTest();

    // Clears the colour and depth buffers to the sky colour.
    void ClearFrame();
    // Makes the program current: the first call of every frame.
    void UseProgram();
    // Uploads the view matrix to "view".
    void UploadView(const glm::mat4& view);
    // Uploads the fixed projection to "proj".
    void UploadProjection();
    // Binds the wall texture to unit 0 and the floor texture to unit 1, points the samplers at them, and
    // binds the vertex array.
    void BindFrameResources();
    // Uploads one object's matrix, texture choice and (untextured) colour, then draws its model's range.
    void Draw(const DrawRequest& request);
    // Leaves the uniforms as drawing the request would for what is drawn after it, without drawing: an
    // untextured request's colour stays in "inColor", which textured draws do not set.
    void Skip(const DrawRequest& request);
    // The pixels of the frame being drawn (the back buffer) over the drawing area, RGBA, bottom row first.
    std::vector<unsigned char> ReadFrame() const;

    // Deletes the program, the buffer and the vertex array, while the context lives.
    void Release();
    // Deletes the two textures too, for a game that is followed by another in the same context (the
    // browser's page); the desktop leaves them to the process exit.
    void ReleaseTextures();

    const RenderState& State() const { return state; }
    // The fixed projection UploadProjection sends.
    const glm::mat4& Projection() const { return projection; }

private:
    RenderState state;
    int width = 1536;  // the drawing area, for reading frames back
    int height = 864;
    glm::mat4 projection;
};
