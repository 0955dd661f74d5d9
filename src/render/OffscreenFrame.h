#pragma once

#include "render/GL.h"

// A frame drawn out of sight and put on the screen whole. A browser shows whatever a frame drew on the
// canvas, finished or not, while the game stops a frame half-way when the player wins: drawn here, such a
// frame never reaches the screen, which keeps the last whole one. Its own colour and depth buffers, bound
// as the target of every draw from Resize on.
class OffscreenFrame {
public:
    OffscreenFrame() = default;
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Makes the buffers width x height pixels (their content is lost) and draws into them from now on.
    void Resize(int width, int height);
    // Copies the frame to the screen's buffer of screenWidth x screenHeight pixels (stretched if the
    // sizes differ), then draws into the buffers again.
    void Show(int screenWidth, int screenHeight);
    // Deletes the buffers, while the context lives; later draws go to the screen.
    void Release();

private:
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};
