#version 150 core

in vec3 position;
in vec2 inTexcoord;
in vec3 inNormal;

uniform mat4 model;
uniform mat4 view;
uniform mat4 proj;

out vec2 texcoord;
out float shade;
out float fog;

void main()
{
    vec4 eyePosition = view * model * vec4(position, 1.0);
    texcoord = inTexcoord;
    // Pieces are only turned and scaled evenly, except wall blocks, which are stretched in height along
    // their own axes with faces square to them: the model matrix itself keeps every normal's direction,
    // no inverse needed. A piece skewed by a turn after an uneven scale would need one.
    vec3 worldNormal = normalize(mat3(model) * inNormal);
    // Half-Lambert light from above and to one side: every face direction gets its own shade. Flat
    // faces have one normal, so the light is worked out here, not for every pixel.
    vec3 toLight = normalize(vec3(0.35, 0.55, 0.76));
    float light = 0.35 + 0.75 * (dot(worldNormal, toLight) * 0.5 + 0.5);
    // Gentle fog towards the sky's clear colour; what it leaves of the lit colour is folded into shade.
    fog = smoothstep(3.0, 16.0, length(eyePosition.xyz)) * 0.65;
    shade = light * (1.0 - fog);
    gl_Position = proj * eyePosition;
}
