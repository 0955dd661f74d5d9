#pragma once

// Source of "textured-Vertex.glsl": places the vertex and hands the fragment stage its texture
// coordinates, world-space normal and distance from the eye.
const char* VertexShaderText();

// Source of "textured-Fragment.glsl": flat colour (texID -1) or one of the two stone textures,
// lit by a fixed light from above plus ambient, fading into the sky colour with distance.
const char* FragmentShaderText();
