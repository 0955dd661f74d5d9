#pragma once

#include "assets/MapText.h"

#include <memory>

class Map;
class ModelRegistry;

// Turns a checked map grid into a level: column by column, each recognised cell's piece, its floor tile
// when the piece stands on one, then its ceiling tile, all in the colour of the cell's character.
class LevelBuilder {
public:
    // The builder draws every piece with the registry's models, which must all be loaded.
    explicit LevelBuilder(const ModelRegistry& models);

    // A new level from `grid`; unrecognised characters are reported and leave their cell empty.
    std::unique_ptr<Map> Build(const MapGrid& grid) const;

private:
    // Adds the objects of one cell to `map`.
    void BuildCell(Map& map, char character, int column, int row) const;

    const ModelRegistry& models;
};
