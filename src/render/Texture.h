#pragma once

#include "assets/Image.h"
#include "core/Failure.h"
#include "render/GL.h"

#include <optional>

// The byte order images are uploaded in. Desktop OpenGL takes a BMP's own blue-green-red order; OpenGL ES
// 3.0 (the browser's WebGL2) has no blue-green-red upload, so there images are read as red-green-blue.
ChannelOrder UploadOrder();

// Reads the BMP file (ReadImage, bounded by the largest texture the context takes) and makes it a
// texture in `textureSlot` (UploadTexture). A file that cannot be read makes no texture, and the answer
// says why.
[[nodiscard]] std::optional<Failure> LoadTexture(GLuint& textureSlot, const char* fileName);

// Makes a new mipmapped, repeating 2D texture of an image in UploadOrder() and writes its name into
// `textureSlot`; leaves it bound to texture unit 0.
void UploadTexture(GLuint& textureSlot, const Image& image);
