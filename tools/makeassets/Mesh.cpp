/*
 * Quads and flat triangles all go through AddTriangle, which shares no corners, so a quad adds six
 * vertices.
 */
#include "Mesh.h"

void Mesh::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c)
{
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
}

void Mesh::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // Corners on one line give a zero cross product, which has no direction to normalise.
    glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    AddTriangle({a, {0, 0}, normal}, {b, {0, 0}, normal}, {c, {0, 0}, normal});
}
