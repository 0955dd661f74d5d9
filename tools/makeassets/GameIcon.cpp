#include "GameIcon.h"

#include <algorithm>
#include <cmath>

namespace {

// The maze on the icon, in the game's own map letters: a winding way from S to G.
const char* const layout[] = {
    "WWWWWWW",
    "W000W0W",
    "W0W0W0W",
    "W0W000W",
    "W0WWW0W",
    "WS00WGW",
    "WWWWWWW",
};
const int cells = 7;
const double margin = 1.0 / 32.0;  // transparent border around the tile
const double corner = 0.16;        // corner radius of the tile
const double outline = 0.016;      // dark rim that keeps the tile apart from a light background
const int samples = 6;             // per pixel along each axis

const glm::dvec3 floorColour(0.16, 0.17, 0.21);
const glm::dvec3 wallColour(0.82, 0.75, 0.62);
const glm::dvec3 rimColour(0.07, 0.07, 0.09);
const glm::dvec3 crystalLit(1.00, 0.88, 0.45);
const glm::dvec3 crystalShade(0.93, 0.68, 0.10);
const glm::dvec3 spawnColour(0.30, 0.55, 1.00);

// The letter of cell (column, row); outside the grid counts as wall.
char CellAt(int column, int row)
{
    if (column < 0 || row < 0 || column >= cells || row >= cells) {
        return 'W';
    }
    return layout[row][column];
}

// Signed distance from p to the rounded tile's edge: negative inside.
double TileDistance(const glm::dvec2& p)
{
    double half = 0.5 - margin - corner;
    glm::dvec2 q = glm::abs(p - glm::dvec2(0.5)) - glm::dvec2(half);
    return glm::length(glm::max(q, 0.0)) + std::min(std::max(q.x, q.y), 0.0) - corner;
}

// The colour of a floor, start or goal cell at `local` (0..1 within the cell), given its letter, whether
// a wall stands just above it (which casts a short shadow) and the light at that height.
glm::dvec3 OpenCellColour(char letter, const glm::dvec2& local, bool wallAbove, double light)
{
    glm::dvec2 d = local - glm::dvec2(0.5);
    if (letter == 'G' && std::abs(d.x) / 0.3 + std::abs(d.y) / 0.42 <= 1.0) {
        return d.x < 0.0 ? crystalLit : crystalShade;
    }
    double radius = glm::length(d);
    if (letter == 'S' && radius >= 0.2 && radius <= 0.32) {
        return spawnColour;
    }
    glm::dvec3 colour = floorColour * light;
    return wallAbove && local.y < 0.2 ? colour * 0.6 : colour;
}

// The colour and opacity of the icon at p (0..1 across, 0..1 down).
glm::dvec4 Sample(const glm::dvec2& p)
{
    double edge = TileDistance(p);
    if (edge > 0.0) {
        return glm::dvec4(0.0);
    }
    if (edge > -outline) {
        return glm::dvec4(rimColour, 1.0);
    }
    glm::dvec2 grid = (p - glm::dvec2(margin)) / (1.0 - 2.0 * margin) * double(cells);
    int column = std::clamp(int(grid.x), 0, cells - 1);
    int row = std::clamp(int(grid.y), 0, cells - 1);
    char letter = CellAt(column, row);
    // Lit from above: everything brightens towards the top.
    double light = 1.1 - 0.2 * p.y;
    if (letter == 'W') {
        return glm::dvec4(wallColour * light, 1.0);
    }
    glm::dvec2 local = grid - glm::dvec2(column, row);
    return glm::dvec4(OpenCellColour(letter, local, CellAt(column, row - 1) == 'W', light), 1.0);
}

}  // namespace

Image MakeGameIcon(int size)
{
    Image image(size, size, Image::Rgba);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Premultiplied sums, so that the transparent samples do not darken the tile's edge.
            glm::dvec3 colour(0.0);
            double alpha = 0.0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    glm::dvec2 p((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size);
                    glm::dvec4 s = Sample(p);
                    colour += glm::dvec3(s) * s.a;
                    alpha += s.a;
                }
            }
            glm::dvec3 straight = alpha > 0.0 ? colour / alpha : glm::dvec3(0.0);
            image.SetPixel(x, y, glm::dvec4(straight, alpha / (samples * samples)));
        }
    }
    return image;
}
