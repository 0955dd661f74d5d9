#include "TxtWriter.h"

#include "FloatText.h"

std::string EncodeTxt(const Mesh& mesh)
{
    std::string text = std::to_string(mesh.vertices.size() * 8) + "\n";
    for (const MeshVertex& v : mesh.vertices) {
        const float values[8] = {v.position.x, v.position.y, v.position.z, v.texcoord.x,
                                 v.texcoord.y, v.normal.x,   v.normal.y,   v.normal.z};
        for (int k = 0; k < 8; ++k) {
            text += FloatText(values[k]);
            text += k < 7 ? " " : "\n";
        }
    }
    return text;
}
