#pragma once

#include "Image.h"

// The floor texture: irregular flagstones (a jittered Voronoi pattern with wavy joints), each stone
// its own shade, with subtle grain. It repeats without seams in both directions.
Image MakeStoneFloor(int size);
