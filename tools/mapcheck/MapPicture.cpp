/*
 * Paints a map into an SDL surface in memory and writes it out as a PNG. The constructor does all
 * the drawing: it fixes the cell size, makes the surface, paints each cell including the outer
 * ring, and lays the plan's route on top if there is one. Save then writes the finished surface,
 * or reports that it could not be made. The drawing helpers share that surface and need it to
 * exist.
 */
#include "MapPicture.h"

#include "MapPalette.h"

#include "assets/ColorForCharacter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

// The surface's size depends on cellSize, so cellSize must stay declared before surface. A null
// plan gives a picture without a route.
MapPicture::MapPicture(const MapLayout& layout, const Plan* plan)
    : layout(layout), cellSize(CellSize(layout)),
      surface(SDL_CreateRGBSurfaceWithFormat(0, layout.PaddedWidth() * cellSize, layout.PaddedHeight() * cellSize, 24,
                                             SDL_PIXELFORMAT_RGB24))
{
    // Drawing reads surface->format, so a failed creation must stop here; Save reports it later.
    if (surface == nullptr) {
        return;
    }
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        DrawCell(cell);
    }
    if (plan != nullptr) {
        DrawRoute(plan->route);
    }
}

MapPicture::~MapPicture()
{
    // SDL ignores a null surface, so a failed creation needs no test.
    SDL_FreeSurface(surface);
}

int MapPicture::CellSize(const MapLayout& layout)
{
    // A longer side of 100 cells gives 640 / 100 = 6 pixels. With 20 cells, 32 is cut to 24; with
    // 200, 3 is raised to 4, so the picture grows to 800 pixels.
    return std::clamp(640 / std::max(layout.PaddedWidth(), layout.PaddedHeight()), 4, 24);
}

std::string MapPicture::Save(const std::string& path) const
{
    if (surface == nullptr) {
        return std::string("could not make the picture: ") + SDL_GetError();
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        return "could not write \"" + path + "\": " + IMG_GetError();
    }
    return "";
}

unsigned MapPicture::Colour(const std::array<int, 3>& colour) const
{
    return SDL_MapRGB(surface->format, static_cast<Uint8>(colour[0]), static_cast<Uint8>(colour[1]),
                      static_cast<Uint8>(colour[2]));
}

unsigned MapPicture::LetterColour(char character) const
{
    return Colour(ColorBytesForCharacter(character));
}

void MapPicture::FillRect(int x, int y, int width, int height, unsigned colour)
{
    SDL_Rect rect{x, y, width, height};
    SDL_FillRect(surface, &rect, colour);
}

void MapPicture::FillDisc(int centreX, int centreY, int radius, unsigned colour)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the width of the disc at this height, rounded down: for radius 3, the middle row is
        // 7 pixels wide, the rows at distance 2 are 5, and the outermost are 1.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        FillRect(centreX - half, centreY + dy, 2 * half + 1, 1, colour);
    }
}

void MapPicture::DrawCell(int cell)
{
    // The ring starts at column and row -1, so adding 1 puts it at pixel 0.
    const int x = (layout.Column(cell) + 1) * cellSize;
    const int y = (layout.Row(cell) + 1) * cellSize;
    const int centreX = x + cellSize / 2;
    const int centreY = y + cellSize / 2;
    const char character = layout.Character(cell);
    const unsigned floor = Colour(MapPalette::floor);
    const unsigned dark = Colour(MapPalette::dark);
    // The ring has to be tested first: its cells hold ' ' and would otherwise be coloured by that
    // character in the last branches.
    if (!layout.OnGrid(cell)) {
        FillRect(x, y, cellSize, cellSize, Colour(MapPalette::outside));
    } else if (character == 'W') {
        FillRect(x, y, cellSize, cellSize, Colour(MapPalette::wall));
    } else if (layout.DoorAt(cell) >= 0) {
        // The minimum keeps a frame at the smallest size: 4 / 8 is 0, so 1 pixel is used and a 2
        // by 2 middle remains.
        const int frame = std::max(1, cellSize / 8);
        FillRect(x, y, cellSize, cellSize, Colour(MapPalette::doorFrame));
        FillRect(x + frame, y + frame, cellSize - 2 * frame, cellSize - 2 * frame, LetterColour(character));
    } else if (layout.KeyAt(cell) >= 0) {
        FillRect(x, y, cellSize, cellSize, floor);
        const int radius = cellSize * 3 / 8;
        FillDisc(centreX, centreY, radius, dark);
        // One pixel less leaves the dark rim showing; at cell size 4 both radii are 1, so the
        // letter's colour covers the rim.
        FillDisc(centreX, centreY, std::max(1, radius - 1), LetterColour(character));
    } else if (character == 'G') {
        // Framed and dotted in dark, so it stands apart from the yellow of key a and door A.
        const int frame = std::max(1, cellSize / 8);
        FillRect(x, y, cellSize, cellSize, dark);
        FillRect(x + frame, y + frame, cellSize - 2 * frame, cellSize - 2 * frame, LetterColour(character));
        FillDisc(centreX, centreY, cellSize / 6, dark);
    } else if (character == 'S') {
        FillRect(x, y, cellSize, cellSize, floor);
        FillDisc(centreX, centreY, cellSize * 2 / 5, Colour(MapPalette::spawnRing));
        FillDisc(centreX, centreY, cellSize / 6, Colour(MapPalette::spawnDot));
    } else if (!MapLayout::IsRecognised(character)) {
        FillRect(x, y, cellSize, cellSize, Colour(MapPalette::unrecognised));
    } else {
        FillRect(x, y, cellSize, cellSize, floor);
    }
}

void MapPicture::DrawRoute(const std::vector<int>& route)
{
    const int thickness = std::max(1, cellSize / 6);
    const unsigned red = Colour(MapPalette::route);
    // Each leg joins a cell to the one before it, so a route of fewer than two cells draws
    // nothing.
    for (size_t i = 1; i < route.size(); ++i) {
        const int x0 = (layout.Column(route[i - 1]) + 1) * cellSize + cellSize / 2;
        const int y0 = (layout.Row(route[i - 1]) + 1) * cellSize + cellSize / 2;
        const int x1 = (layout.Column(route[i]) + 1) * cellSize + cellSize / 2;
        const int y1 = (layout.Row(route[i]) + 1) * cellSize + cellSize / 2;
        // Moves are along one axis, so each leg is a rectangle.
        FillRect(std::min(x0, x1) - thickness / 2, std::min(y0, y1) - thickness / 2, std::abs(x1 - x0) + thickness,
                 std::abs(y1 - y0) + thickness, red);
    }
}
