#version 150 core

in vec2 texcoord;
in float shade;
in float fog;

uniform vec3 inColor;
uniform int texID;
uniform sampler2D tex0;
uniform sampler2D tex1;

out vec4 outColor;

// How far past its finest level a texture the piece does not show is read.
const float unusedBias = 16.0;

void main()
{
    // A software rasteriser runs both sides of a branch, so both textures are read for every pixel; the
    // one the piece does not show is read at its coarsest level, one unfiltered texel, which costs far
    // less than the filtered read. A bias of 0 leaves the shown texture's read exactly as without one.
    vec3 wallTexel = texture(tex0, texcoord, texID == 0 ? 0.0 : unusedBias).rgb;
    vec3 floorTexel = texture(tex1, texcoord, texID == 1 ? 0.0 : unusedBias).rgb;
    vec3 base = texID == 0 ? wallTexel : (texID == 1 ? floorTexel : inColor);
    outColor = vec4(base * shade + vec3(0.2, 0.4, 0.8) * fog, 1.0);
}
