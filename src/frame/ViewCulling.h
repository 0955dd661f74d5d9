#pragma once

#include "sight/CellGrid.h"
#include "sight/Visibility.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

class GameObject;
class Map;
class Model;

// Decides, frame by frame, which objects of the level can put a pixel on the screen. Objects inside the
// level's slab (floor bottom to ceiling top, within the grid) are seen when a cell they stand in is seen;
// anything else (a door moving away, a used key below the floor) when its box meets the view's frustum;
// the carried key always. When the eye leaves the height band walls hide at, or the view tilts, every
// object counts as seen; so does every object in every frame of a level whose models break what sight
// takes for granted (the models are data files).
class ViewCulling {
public:
    // Reads the level's cells from its pieces; the map must be complete.
    explicit ViewCulling(const Map& map);

    // Works out what the camera sees this frame: eye and target world positions, view and projection.
    void BeginFrame(const glm::vec3& eye, const glm::vec3& target, const glm::mat4& view, const glm::mat4& projection);
    // Whether the object at `index` of the map's list, where it stands now, may show.
    bool MayShow(size_t index, const GameObject& object);
    // Whether this frame counts every object as seen.
    bool SeesEverything() const { return seesEverything; }
    const CellGrid& Cells() const { return grid; }
    const CellVisibility& Visibility() const { return visibility; }

private:
    // Where an object is as far as sight is concerned: a range of cells, or free of the grid.
    struct Place {
        bool known = false;
        bool free = false;
        int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
        glm::vec3 low{0.0f}, high{0.0f};  // world box, for free objects
    };
    // Whether every wall block fills its cell from floor to wall top, and every floor and ceiling tile
    // closes its cell where it meets the walls: what sight takes for granted.
    bool PiecesCloseTheirCells();
    // The object's place from its model's box carried through its world transform.
    Place PlaceOf(const GameObject& object);
    // The model's box in its own space, worked out once per model.
    const std::pair<glm::vec3, glm::vec3>& ModelBox(const Model& model);
    // Whether the world box meets the frustum of this frame.
    bool InFrustum(const glm::vec3& low, const glm::vec3& high) const;

    const Map& map;
    CellGrid grid;
    CellVisibility visibility;
    bool seesEverything = true;
    bool closed = false;  // PiecesCloseTheirCells, once for the level
    glm::mat4 viewProjection{1.0f};
    std::vector<Place> places;      // per list index; kept for pieces that never move
    std::vector<std::uint8_t> fixed; // per list index: a wall, tile, spawn or goal, which never move
    std::unordered_map<const Model*, std::pair<glm::vec3, glm::vec3>> modelBoxes;
};
