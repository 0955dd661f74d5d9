#pragma once

#include <glm/glm.hpp>

#include <vector>

// One corner of a triangle as the game stores it: position, texture coordinates, normal.
struct MeshVertex {
    glm::vec3 position;
    glm::vec2 texcoord;
    glm::vec3 normal;
};

// A flat list of triangles, three vertices each, counter-clockwise seen from outside.
class Mesh {
public:
    std::vector<MeshVertex> vertices;

    // Appends one triangle; the corners must already be counter-clockwise seen from outside.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

    // Appends the quad a-b-c-d (counter-clockwise seen from outside) as the triangles abc and acd.
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);

    // Appends a triangle whose three normals are its face normal; texture coordinates are zero.
    void AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
};
