/*
 * Writes a mesh as text, one vertex a line, with texture coordinates ahead of the normal.
 */
#include "TxtWriter.h"

#include "FloatText.h"

#include "assets/Vertex.h"

std::string EncodeTxt(const Mesh& mesh)
{
    // Counts floats and not vertices: at 8 floats each, 3 vertices give 24.
    std::string text = std::to_string(mesh.vertices.size() * floatsPerVertex) + "\n";
    for (const MeshVertex& v : mesh.vertices) {
        const float values[floatsPerVertex] = {v.position.x, v.position.y, v.position.z, v.texcoord.x,
                                 v.texcoord.y, v.normal.x,   v.normal.y,   v.normal.z};
        for (size_t k = 0; k < floatsPerVertex; ++k) {
            text += FloatText(values[k]);
            text += k + 1 < floatsPerVertex ? " " : "\n";
        }
    }
    return text;
}
