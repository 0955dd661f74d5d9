#pragma once

#ifdef __EMSCRIPTEN__
// In the browser the game draws with WebGL2, which is OpenGL ES 3.0 linked straight into the program:
// there are no function pointers to load, and the loader's signature is kept for the callers.
#include <GLES3/gl3.h>
using GLADapiproc = void (*)();
using GLADloadfunc = GLADapiproc (*)(const char* name);
#else
// Every OpenGL call of the game goes through glad's function pointers, loaded here. Tests load them
// from a recording resolver instead of a driver.
#include <glad/gl.h>
#endif

// Loads the OpenGL functions through `resolve`; false when no OpenGL version can be read.
bool LoadGL(GLADloadfunc resolve);
