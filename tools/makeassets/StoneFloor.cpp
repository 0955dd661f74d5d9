#include "StoneFloor.h"

#include "Hash.h"
#include "TileNoise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int cells = 4;  // stones per row and column, before jitter
const std::uint32_t seed = 2203;

// The nearest stone to a point, and the point's distance in pixels to that stone's border.
struct StoneSpot {
    std::uint32_t id;
    double edgeDistance;
};

// A grid index wrapped into 0..cells-1.
std::uint32_t Wrap(int index)
{
    return std::uint32_t((index % cells + cells) % cells);
}

// The centre of stone (i, j), jittered inside its grid cell; i, j may lie outside 0..cells-1 and
// then name the wrapped stone shifted by whole pictures, which is what makes the pattern tile.
glm::dvec2 StoneCentre(int i, int j, double cellSize)
{
    double jx = 0.15 + 0.7 * HashUnit(Wrap(i), Wrap(j), seed);
    double jy = 0.15 + 0.7 * HashUnit(Wrap(i), Wrap(j), seed + 1);
    return {(i + jx) * cellSize, (j + jy) * cellSize};
}

// Finds the stone under point p (in pixels) and how far p lies from its border with any neighbour.
StoneSpot LocateStone(const glm::dvec2& p, double cellSize)
{
    int ci = int(std::floor(p.x / cellSize));
    int cj = int(std::floor(p.y / cellSize));
    std::vector<glm::dvec2> centres;
    std::vector<std::uint32_t> ids;
    for (int dj = -2; dj <= 2; ++dj) {
        for (int di = -2; di <= 2; ++di) {
            centres.push_back(StoneCentre(ci + di, cj + dj, cellSize));
            ids.push_back(Wrap(cj + dj) * cells + Wrap(ci + di));
        }
    }
    size_t nearest = 0;
    for (size_t k = 1; k < centres.size(); ++k) {
        if (glm::distance(p, centres[k]) < glm::distance(p, centres[nearest])) {
            nearest = k;
        }
    }
    double edge = 1e9;
    for (size_t k = 0; k < centres.size(); ++k) {
        if (k == nearest) {
            continue;
        }
        glm::dvec2 a = centres[nearest];
        glm::dvec2 b = centres[k];
        // Distance from p to the bisector between the two centres.
        double toBisector = (glm::dot(p - a, p - a) - glm::dot(p - b, p - b)) / (-2.0 * glm::distance(a, b));
        edge = std::min(edge, toBisector);
    }
    return {ids[nearest], edge};
}

// The colour of a stone's face at picture fraction (u, v), `edge` pixels from its joint.
glm::dvec3 StoneColour(std::uint32_t id, double u, double v, double edge)
{
    double shade = 0.72 + 0.3 * HashUnit(id, 2, seed);
    double tint = (HashUnit(id, 3, seed) - 0.5) * 0.1;
    glm::dvec3 stone = glm::dvec3(0.5 + tint, 0.5, 0.49 - tint) * shade;
    double grain = TileFractalNoise(u, v, 8, 5, seed + 10 + id);
    double speckle = HashUnit(std::uint32_t(u * 4096), std::uint32_t(v * 4096), seed + 20) - 0.5;
    double bevel = 0.7 + 0.3 * std::clamp((edge - 2.5) / 5.0, 0.0, 1.0);
    return stone * (0.72 + 0.5 * grain + 0.07 * speckle) * bevel;
}

}  // namespace

Image MakeStoneFloor(int size)
{
    Image image(size, size, Image::Rgb);
    double cellSize = double(size) / cells;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double u = double(x) / size;
            double v = double(y) / size;
            // Bend the joints: shift the lookup point by a smooth, tiling offset of a few pixels.
            glm::dvec2 warp(TileFractalNoise(u, v, 4, 3, seed + 50), TileFractalNoise(u, v, 4, 3, seed + 60));
            StoneSpot stone = LocateStone(glm::dvec2(x + 0.5, y + 0.5) + (warp - 0.5) * 24.0, cellSize);
            double joint = TileFractalNoise(u, v, 32, 2, seed + 70);
            glm::dvec3 grout = glm::dvec3(0.3, 0.29, 0.27) * (0.8 + 0.4 * joint);
            double edge = stone.edgeDistance;
            image.SetPixel(x, y, edge < 2.5 ? grout : StoneColour(stone.id, u, v, edge));
        }
    }
    return image;
}
