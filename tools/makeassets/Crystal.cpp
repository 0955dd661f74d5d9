/*
 * Builds the crystal as six wedges around z, each adding a top triangle, two for the upright side
 * and one below. Corners run counter-clockwise seen from outside, so swapping two would turn that
 * face inwards.
 */
#include "Crystal.h"

#include <cmath>

Mesh MakeCrystal(float width, float height, float girdleHeight)
{
    const double pi = 3.14159265358979323846;
    const int sides = 6;
    glm::vec3 top(0.0f, 0.0f, height * 0.5f);
    glm::vec3 bottom(0.0f, 0.0f, -height * 0.5f);
    Mesh mesh;
    for (int k = 0; k < sides; ++k) {
        double a0 = 2.0 * pi * k / sides;
        // The modulo makes the last wedge end on exactly the first one's angle, leaving no
        // rounding gap.
        double a1 = 2.0 * pi * ((k + 1) % sides) / sides;
        glm::vec3 rim0(width * 0.5 * std::cos(a0), width * 0.5 * std::sin(a0), 0.0);
        glm::vec3 rim1(width * 0.5 * std::cos(a1), width * 0.5 * std::sin(a1), 0.0);
        glm::vec3 up(0.0f, 0.0f, girdleHeight * 0.5f);
        mesh.AddFlatTriangle(rim0 + up, rim1 + up, top);
        mesh.AddFlatTriangle(rim0 - up, rim1 - up, rim1 + up);
        mesh.AddFlatTriangle(rim0 - up, rim1 + up, rim0 + up);
        mesh.AddFlatTriangle(rim1 - up, rim0 - up, bottom);
    }
    return mesh;
}
