#version 150 core

in vec2 texcoord;
in vec3 worldNormal;
in float eyeDistance;

uniform vec3 inColor;
uniform int texID;
uniform sampler2D tex0;
uniform sampler2D tex1;

out vec4 outColor;

void main()
{
    vec3 base = inColor;
    if (texID == 0) {
        base = texture(tex0, texcoord).rgb;
    } else if (texID == 1) {
        base = texture(tex1, texcoord).rgb;
    }
    // Half-Lambert light from above and to one side: every face direction gets its own shade.
    vec3 toLight = normalize(vec3(0.35, 0.55, 0.76));
    float facing = dot(normalize(worldNormal), toLight) * 0.5 + 0.5;
    vec3 lit = base * (0.35 + 0.75 * facing);
    // Gentle fog towards the sky's clear colour.
    float fog = smoothstep(3.0, 16.0, eyeDistance) * 0.65;
    outColor = vec4(mix(lit, vec3(0.2, 0.4, 0.8), fog), 1.0);
}
