/*
 * Renders into a framebuffer object backed by two renderbuffers and blits its colour to the
 * default framebuffer. A framebuffer name of 0 means that no buffers exist: Resize then creates
 * them, while Show and Release return at once.
 */
#include "render/OffscreenFrame.h"

void OffscreenFrame::Resize(int width, int height)
{
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glGenRenderbuffers(1, &depth);
    }
    this->width = width;
    this->height = height;
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void OffscreenFrame::Show(int screenWidth, int screenHeight)
{
    if (framebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: OpenGL rejects a GL_LINEAR blit that includes depth.
    glBlitFramebuffer(0, 0, width, height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // GL_FRAMEBUFFER sets the read and draw targets together, undoing the split made for the blit.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void OffscreenFrame::Release()
{
    if (framebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    // Zeroed names let a later Resize create fresh buffers.
    framebuffer = colour = depth = 0;
}
