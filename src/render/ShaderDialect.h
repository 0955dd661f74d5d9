#pragma once

#include <string>

// The game's shader files are written for desktop OpenGL ("#version 150 core"). OpenGL ES 3.00, the
// browser's WebGL2, takes the same text once its version line says "#version 300 es" and a default float
// precision follows it (ES fragment shaders have none). Replaces the first version line with those two
// lines, or puts them first when there is none; every other line stays as it is. Compile logs therefore
// count lines one further than the file.
std::string ToGlslEs300(const std::string& source);

// The source as the current build's context compiles it: ToGlslEs300 in the browser build, the file's
// own text on the desktop.
std::string SourceForContext(const std::string& source);
