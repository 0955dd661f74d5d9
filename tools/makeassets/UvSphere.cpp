#include "UvSphere.h"

#include <cmath>

namespace {

// The sphere's vertex on ring `stack` (0 = north pole) and meridian `slice`.
MeshVertex SphereVertex(float radius, int slices, int stacks, int stack, double slice)
{
    const double pi = 3.14159265358979323846;
    double theta = pi * stack / stacks;
    // The last meridian repeats the first exactly, so the surface closes without a crack.
    double phi = 2.0 * pi * std::fmod(slice, double(slices)) / slices;
    glm::vec3 normal(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
    if (stack == 0 || stack == stacks) {
        normal = {0.0f, 0.0f, stack == 0 ? 1.0f : -1.0f};
    }
    glm::vec2 texcoord(float(slice / slices), float(stack) / stacks);
    return {normal * radius, texcoord, normal};
}

}  // namespace

Mesh MakeUvSphere(float radius, int slices, int stacks)
{
    Mesh mesh;
    for (int j = 0; j < slices; ++j) {
        // The caps are single triangles, their pole vertex centred between the two meridians.
        mesh.AddTriangle(SphereVertex(radius, slices, stacks, 0, j + 0.5),
                         SphereVertex(radius, slices, stacks, 1, j),
                         SphereVertex(radius, slices, stacks, 1, j + 1));
        for (int i = 1; i < stacks - 1; ++i) {
            mesh.AddQuad(SphereVertex(radius, slices, stacks, i, j),
                         SphereVertex(radius, slices, stacks, i + 1, j),
                         SphereVertex(radius, slices, stacks, i + 1, j + 1),
                         SphereVertex(radius, slices, stacks, i, j + 1));
        }
        mesh.AddTriangle(SphereVertex(radius, slices, stacks, stacks - 1, j),
                         SphereVertex(radius, slices, stacks, stacks, j + 0.5),
                         SphereVertex(radius, slices, stacks, stacks - 1, j + 1));
    }
    return mesh;
}
