#pragma once

// Small models made in the test itself, so world tests never depend on the data files.

#include "assets/Model.h"

#include <array>

namespace WorldTestModels {

// A cube of the given edge centred on its origin: 12 triangles, 36 vertices of 8 floats.
inline Model Cube(float edge = 1.0f)
{
    const float h = edge / 2.0f;
    // Each face: its normal and two in-plane directions; corners are normal +/- u +/- v.
    struct Face {
        std::array<float, 3> n, u, v;
    };
    const std::array<Face, 6> faces = {{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    const std::array<std::array<float, 2>, 6> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
    Model model;
    for (const Face& face : faces) {
        for (const auto& corner : corners) {
            for (int axis = 0; axis < 3; ++axis) {
                model.vertexData.push_back(h * (face.n[axis] + corner[0] * face.u[axis] + corner[1] * face.v[axis]));
            }
            model.vertexData.insert(model.vertexData.end(), {(corner[0] + 1) / 2, (corner[1] + 1) / 2});
            model.vertexData.insert(model.vertexData.end(), face.n.begin(), face.n.end());
        }
    }
    model.vertexCount = 36;
    return model;
}

} // namespace WorldTestModels
