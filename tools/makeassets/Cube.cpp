/*
 * Builds boxes from a table of six faces: AddBox() scales each face's unit corners to the box and
 * adds them as a quad, and MakeCube() applies it to a unit cube centred on the origin.
 */
#include "Cube.h"

namespace {

// One face of a box: its outward normal and the in-plane axes right and up, with right x up = normal.
struct BoxFace {
    glm::vec3 normal;
    glm::vec3 right;
    glm::vec3 up;
};

const BoxFace boxFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},   {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
};

}  // namespace

void AddBox(Mesh& mesh, const glm::vec3& low, const glm::vec3& high)
{
    glm::vec3 centre = (low + high) * 0.5f;
    glm::vec3 half = (high - low) * 0.5f;
    for (const BoxFace& face : boxFaces) {
        MeshVertex corners[4];
        // Counter-clockwise seen from outside, given right x up = normal.
        const float steps[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            float s = steps[k][0];
            float t = steps[k][1];
            // Each component is -1 or 1, so `half` scales it onto the box: on the +x face, s = t =
            // -1 gives (1, -1, -1).
            glm::vec3 offset = face.normal + face.right * s + face.up * t;
            corners[k].position = centre + offset * half;
            // Flips t, so the face's upper edge gets texture coordinate 0.
            corners[k].texcoord = {(s + 1) * 0.5f, (1 - t) * 0.5f};
            corners[k].normal = face.normal;
        }
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

Mesh MakeCube()
{
    Mesh mesh;
    AddBox(mesh, glm::vec3(-0.5f), glm::vec3(0.5f));
    return mesh;
}
