/*
 * Builds the hammer as one triangle list from a twelve-sided handle and five boxes. Parts that
 * follow each other along y share their boundary height, and the pommel and collar are wider than
 * the handle, so they cover its open ends at -0.345 and 0.325.
 */
#include "Hammer.h"

#include "Cube.h"

#include <cmath>

namespace {

// Appends an open, smooth-shaded cylinder around the y axis from `bottom` to `top`.
void AddCylinderY(Mesh& mesh, float radius, float bottom, float top, int sides)
{
    const double pi = 3.14159265358979323846;
    for (int j = 0; j < sides; ++j) {
        double a0 = 2.0 * pi * j / sides;
        // The modulo brings the last side back to angle 0, so its edge matches the first side's
        // exactly, while u1 still runs on to 1.
        double a1 = 2.0 * pi * ((j + 1) % sides) / sides;
        glm::vec3 n0(std::cos(a0), 0.0, std::sin(a0));
        glm::vec3 n1(std::cos(a1), 0.0, std::sin(a1));
        float u0 = float(j) / sides;
        float u1 = float(j + 1) / sides;
        MeshVertex bottom0{n0 * radius + glm::vec3(0, bottom, 0), {u0, 1}, n0};
        MeshVertex top0{n0 * radius + glm::vec3(0, top, 0), {u0, 0}, n0};
        MeshVertex top1{n1 * radius + glm::vec3(0, top, 0), {u1, 0}, n1};
        MeshVertex bottom1{n1 * radius + glm::vec3(0, bottom, 0), {u1, 1}, n1};
        // Up first, then round towards +z from +x: counter-clockwise seen from outside.
        mesh.AddQuad(bottom0, top0, top1, bottom1);
    }
}

}  // namespace

Mesh MakeHammer()
{
    Mesh mesh;
    AddCylinderY(mesh, 0.045f, -0.345f, 0.325f, 12);                        // handle
    AddBox(mesh, {-0.06f, -0.4f, -0.06f}, {0.06f, -0.345f, 0.06f});         // pommel
    AddBox(mesh, {-0.07f, 0.325f, -0.07f}, {0.07f, 0.38f, 0.07f});          // collar under the head
    AddBox(mesh, {-0.26f, 0.38f, -0.13f}, {0.26f, 0.58f, 0.13f});           // head
    AddBox(mesh, {0.26f, 0.36f, -0.15f}, {0.3f, 0.6f, 0.15f});              // striking face
    AddBox(mesh, {-0.3f, 0.36f, -0.15f}, {-0.26f, 0.6f, 0.15f});            // striking face
    return mesh;
}
