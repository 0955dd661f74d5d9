#pragma once

#include "Mesh.h"

// The key: a war hammer standing along +y, head on top, spanning x -0.3..0.3, y -0.4..0.6,
// z -0.15..0.15. Its box decides play: a lying key must reach 0.15 above its origin, and a carried
// key (at 0.3 of this size) must reach past the player's own box towards a door.
Mesh MakeHammer();
