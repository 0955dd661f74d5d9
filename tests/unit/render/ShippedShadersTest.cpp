// The committed shaders declare what the program looks up by name.

#include "ShippedData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ShippedData;

// The program finds its attributes and uniforms by these names; a rename would silently leave one
// unset (location -1), so each declaration must be there exactly.
TEST(ShaderSources, DeclareTheInterfaceTheProgramLooksUp)
{
    struct Declaration {
        const char* file;
        const char* text;
    };
    const Declaration declarations[] = {
        {"textured-Vertex.glsl", "in vec3 position;"},
        {"textured-Vertex.glsl", "in vec2 inTexcoord;"},
        {"textured-Vertex.glsl", "in vec3 inNormal;"},
        {"textured-Vertex.glsl", "uniform mat4 model;"},
        {"textured-Vertex.glsl", "uniform mat4 view;"},
        {"textured-Vertex.glsl", "uniform mat4 proj;"},
        {"textured-Fragment.glsl", "uniform vec3 inColor;"},
        {"textured-Fragment.glsl", "uniform int texID;"},
        {"textured-Fragment.glsl", "uniform sampler2D tex0;"},
        {"textured-Fragment.glsl", "uniform sampler2D tex1;"},
    };
    for (const char* file : {"textured-Vertex.glsl", "textured-Fragment.glsl"}) {
        EXPECT_EQ(ReadBytes(DataPath(file)).rfind("#version 150 core\n", 0), 0u) << file;
    }
    for (const Declaration& d : declarations) {
        EXPECT_NE(ReadBytes(DataPath(d.file)).find(d.text), std::string::npos) << d.file << ": " << d.text;
    }
}

}  // namespace
