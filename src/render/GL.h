#pragma once

// Every OpenGL call of the game goes through glad's function pointers, loaded here. Tests load them
// from a recording resolver instead of a driver.
#include <glad/gl.h>

// Loads the OpenGL functions through `resolve`; false when no OpenGL version can be read.
bool LoadGL(GLADloadfunc resolve);
