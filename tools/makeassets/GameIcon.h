#pragma once

#include "Image.h"

// The game's icon: a small maze seen from above on a rounded tile, light stone walls on a dark floor,
// the start as a blue ring and the golden crystal at the goal; transparent around the tile. Drawn
// afresh at each size, with every pixel averaged over many samples so that small sizes stay smooth.
Image MakeGameIcon(int size);
