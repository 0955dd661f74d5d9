#pragma once

#include "MapLayout.h"
#include "Plan.h"

#include <array>
#include <string>

struct SDL_Surface;

// A map drawn from above: walls dark, floor light, keys as discs and doors as framed cells in the game's
// colours of their letter, the goal in its yellow, the spawn as a blue ring, unrecognised cells pink, and
// the plan's route as a red line through the cells it walks. The grid's outer ring of open space is drawn
// white around the map, so a route that leaves the grid shows.
class MapPicture {
public:
    MapPicture(const MapLayout& layout, const Plan* plan);
    ~MapPicture();
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    // Writes the picture as a PNG; returns an empty string, or why it failed.
    std::string Save(const std::string& path) const;
    // Side of one cell in pixels: larger maps get smaller cells.
    static int CellSize(const MapLayout& layout);

private:
    // Paints one cell by what it holds.
    void DrawCell(int cell);
    // Paints the route's red line from cell centre to cell centre.
    void DrawRoute(const std::vector<int>& route);
    void FillRect(int x, int y, int width, int height, unsigned colour);
    void FillDisc(int centreX, int centreY, int radius, unsigned colour);
    unsigned Colour(const std::array<int, 3>& colour) const;
    unsigned LetterColour(char character) const;

    const MapLayout& layout;
    int cellSize;
    SDL_Surface* surface;
};
