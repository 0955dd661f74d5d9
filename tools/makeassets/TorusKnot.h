#pragma once

#include "Mesh.h"

// Shape of a torus knot with a round tube, fitted into a box centred on the origin.
struct TorusKnotShape {
    int windings = 2;          // turns around the axis of symmetry (p)
    int twists = 3;            // turns through the hole (q)
    int segments = 96;         // rings along the knot
    int sides = 10;            // vertices around the tube
    float tubeRadius = 0.07f;  // radius of the tube
    glm::vec3 halfSize{0.45f, 0.45f, 0.4f};  // half the box the whole tube fills
};

// The door: a torus knot whose tube, smooth-shaded, fills `shape.halfSize` about the origin.
Mesh MakeTorusKnot(const TorusKnotShape& shape);
