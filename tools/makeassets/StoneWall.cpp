#include "StoneWall.h"

#include "Hash.h"
#include "TileNoise.h"

#include <algorithm>

namespace {

const int courses = 8;          // brick rows per picture
const int bricksPerCourse = 4;  // bricks per row
const std::uint32_t seed = 1301;

// Where a pixel falls in the bond: its brick and its distance in pixels to the nearest joint.
struct BrickSpot {
    int row;
    int column;
    double edgeDistance;
};

// Locates pixel (x, y) in the running bond; every other course is shifted by half a brick.
BrickSpot LocateBrick(int x, int y, int size)
{
    int brickHeight = size / courses;
    int brickWidth = size / bricksPerCourse;
    int row = y / brickHeight;
    int shifted = (x + (row % 2) * brickWidth / 2) % size;
    int localX = shifted % brickWidth;
    int localY = y % brickHeight;
    double dx = std::min(localX, brickWidth - 1 - localX) + 0.5;
    double dy = std::min(localY, brickHeight - 1 - localY) + 0.5;
    return {row, shifted / brickWidth, std::min(dx, dy)};
}

// The colour of a brick's face at picture fraction (u, v), `edge` pixels from its joint.
glm::dvec3 BrickColour(const BrickSpot& brick, double u, double v, double edge)
{
    std::uint32_t id = std::uint32_t(brick.row * bricksPerCourse + brick.column);
    double shade = 0.78 + 0.3 * HashUnit(id, 0, seed);
    double warmth = (HashUnit(id, 1, seed) - 0.5) * 0.08;
    glm::dvec3 stone = glm::dvec3(0.52 + warmth, 0.49, 0.45 - warmth) * shade;
    double grain = TileFractalNoise(u, v, 8, 5, seed + 10);
    double speckle = HashUnit(std::uint32_t(u * 4096), std::uint32_t(v * 4096), seed + 20) - 0.5;
    double bevel = 0.72 + 0.28 * std::clamp((edge - 2.0) / 4.0, 0.0, 1.0);
    return stone * (0.7 + 0.55 * grain + 0.06 * speckle) * bevel;
}

// The colour of the mortar at picture fraction (u, v).
glm::dvec3 MortarColour(double u, double v)
{
    double grit = TileFractalNoise(u, v, 32, 3, seed + 30);
    return glm::dvec3(0.62, 0.6, 0.56) * (0.75 + 0.35 * grit);
}

}  // namespace

Image MakeStoneWall(int size)
{
    Image image(size, size, Image::Rgb);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double u = double(x) / size;
            double v = double(y) / size;
            BrickSpot brick = LocateBrick(x, y, size);
            // Rough joints: the mortar line wanders by about a pixel either way.
            double edge = brick.edgeDistance + (TileNoise(u * 64, v * 64, 64, seed + 40) - 0.5) * 2.5;
            image.SetPixel(x, y, edge < 2.0 ? MortarColour(u, v) : BrickColour(brick, u, v, edge));
        }
    }
    return image;
}
