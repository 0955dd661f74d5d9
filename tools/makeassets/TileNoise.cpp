/*
 * Makes repeatable noise by hashing the corners of a lattice and blending between them.
 * TileFractalNoise sums several TileNoise layers, and wrapping the lattice indices makes each
 * layer tile.
 */
#include "TileNoise.h"

#include "Hash.h"

#include <cmath>

namespace {

// The lattice value at cell (i, j), wrapped into the period.
double LatticeValue(long i, long j, int period, std::uint32_t seed)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 with period
    // 4 gives -1, then 3.
    long wrappedI = ((i % period) + period) % period;
    long wrappedJ = ((j % period) + period) % period;
    return HashUnit(std::uint32_t(wrappedI), std::uint32_t(wrappedJ), seed);
}

// Smoothstep weight, so the noise has no creases along the lattice lines.
double Fade(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double TileNoise(double x, double y, int period, std::uint32_t seed)
{
    double fx = std::floor(x);
    double fy = std::floor(y);
    long i = long(fx);
    long j = long(fy);
    double tx = Fade(x - fx);
    double ty = Fade(y - fy);
    double top = LatticeValue(i, j, period, seed) * (1 - tx) + LatticeValue(i + 1, j, period, seed) * tx;
    double bottom =
        LatticeValue(i, j + 1, period, seed) * (1 - tx) + LatticeValue(i + 1, j + 1, period, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double TileFractalNoise(double x, double y, int period, int octaves, std::uint32_t seed)
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += TileNoise(x * period, y * period, period, seed + std::uint32_t(octave)) * weight;
        total += weight;
        weight *= 0.5;
        // Doubling the period also doubles the coordinates of the next layer, so it still spans
        // whole periods.
        period *= 2;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing restores the full range. At least
    // one octave is needed.
    return sum / total;
}
