#pragma once

#include <cstdint>

// Smooth value noise in [0, 1) over a lattice that repeats every `period` cells in x and y, so a
// picture sampled at lattice coordinates 0..period tiles without seams.
double TileNoise(double x, double y, int period, std::uint32_t seed);

// Several octaves of TileNoise, each twice as fine and half as strong; x, y are picture fractions
// 0..1, `period` is the coarsest lattice. The result stays in [0, 1).
double TileFractalNoise(double x, double y, int period, int octaves, std::uint32_t seed);
