#pragma once

#include "Mesh.h"

// The goal: a faceted crystal standing along z, centred on the origin, flat-shaded. A hexagonal
// prism of the given width (corner to corner) and girdle height, capped by two pyramids that bring
// the whole crystal to `height`.
Mesh MakeCrystal(float width, float height, float girdleHeight);
