#version 150 core

in vec3 position;
in vec2 inTexcoord;
in vec3 inNormal;

uniform mat4 model;
uniform mat4 view;
uniform mat4 proj;

out vec2 texcoord;
out vec3 worldNormal;
out float eyeDistance;

void main()
{
    vec4 eyePosition = view * model * vec4(position, 1.0);
    texcoord = inTexcoord;
    // Walls are stretched in height: the inverse transpose keeps their normals at right angles.
    worldNormal = transpose(inverse(mat3(model))) * inNormal;
    eyeDistance = length(eyePosition.xyz);
    gl_Position = proj * eyePosition;
}
