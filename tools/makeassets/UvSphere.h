#pragma once

#include "Mesh.h"

// The spawn marker: a sphere of the given radius around the origin, poles on the z axis, smooth
// outward normals, u around the equator and v from the north pole (0) to the south pole (1).
Mesh MakeUvSphere(float radius, int slices, int stacks);
