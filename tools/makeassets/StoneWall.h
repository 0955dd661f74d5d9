#pragma once

#include "Image.h"

// The wall texture: courses of stone bricks in running bond with rough mortar joints, each brick
// its own shade, with subtle grain. It repeats without seams in both directions.
Image MakeStoneWall(int size);
