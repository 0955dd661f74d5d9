#pragma once

// Source of "textured-Vertex.glsl": places the vertex and hands the fragment stage its texture
// coordinates, its light with what the fog leaves of it, and the fog's share of the sky colour.
const char* VertexShaderText();

// Source of "textured-Fragment.glsl": flat colour (texID -1) or one of the two stone textures, times
// the vertex stage's shade, plus its fog of the sky colour.
const char* FragmentShaderText();
