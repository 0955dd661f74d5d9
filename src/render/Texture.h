#pragma once

#include "render/GL.h"

#include <SDL2/SDL_surface.h>

// Makes a new mipmapped, repeating 2D texture from a BMP file and writes its name into `textureSlot`;
// leaves it bound to texture unit 0. A file SDL cannot load ends the process with SDL's reason.
void LoadTexture(GLuint& textureSlot, const char* fileName);

// Loads a BMP file as 24-bit blue-green-red pixels, converting any other depth; the caller frees the
// surface. A file SDL cannot open or load ends the process with SDL's reason; a file whose header declares
// a size the OpenGL context or the file itself cannot hold ends it, naming the file, before any pixels
// are allocated.
SDL_Surface* ReadImage(const char* fileName);

// Creates the texture in `textureSlot` from a surface and builds its mipmaps. The pixels are handed over
// as blue-green-red rows padded to four bytes; a surface in another format or with other rows is
// converted or repacked first (the surface itself is left as it is).
void UploadTexture(GLuint& textureSlot, SDL_Surface* surface);
