#pragma once

#include "frame/CellObjects.h"
#include "sight/CellGrid.h"
#include "sight/Visibility.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

class GameObject;
class Map;

// Decides, frame by frame, which objects of the level can put a pixel on the screen. Objects inside the
// level's slab (floor bottom to ceiling top, within the grid) are seen when a cell they stand in is seen
// (and, for the pieces that only draw, when their box also meets the view's frustum: the tiles at the
// player's feet and overhead are out of sight);
// anything else (a door moving away, a used key below the floor) when its box meets the view's frustum;
// the carried key always. When the eye leaves the height band walls hide at, or the view tilts, every
// object counts as seen; so does every object in every frame of a level whose models break what sight
// takes for granted (the models are data files).
//
// Walls, floor and ceiling tiles and the spawn point only draw: their update merely checks they have a
// model. Those standing in the grid are filed by cell once, so a frame need not visit the ones out of
// sight at all; every other object is visited in every frame. Their places and textures are taken as
// the level built them.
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

    // The list indices a frame pass needs to visit this frame, in list order: every object that is not
    // draw-only, and the draw-only objects of the seen cells; null when it must visit every object.
    const std::vector<std::uint32_t>* Visits() const { return seesEverything ? nullptr : &visits; }
    // Whether the frame pass visits the object at `index` this frame.
    bool Visited(size_t index) const { return seesEverything || !drawOnly[index] || cellObjects.Found(index); }
    // Whether the object at `index` is draw-only: a wall, tile or spawn point with a model, in the grid.
    bool DrawOnly(size_t index) const { return drawOnly[index] != 0; }
    // How many objects of the level are draw-only.
    size_t DrawOnlyCount() const { return drawOnlyCount; }
    // The last draw-only object with a flat colour (texture -1) before list index `index` (at most the
    // list's size), or `none`: the "inColor" such an object leaves is what a textured one after it sees.
    std::uint32_t FlatDrawOnlyBefore(size_t index) const { return flatBefore[index]; }
    static constexpr std::uint32_t none = UINT32_MAX;
    const CellGrid& Cells() const { return grid; }
    const CellVisibility& Visibility() const { return visibility; }

private:
    // Where an object is as far as sight is concerned: a range of cells, or free of the grid.
    struct Place {
        bool known = false;
        bool fixed = false;  // a wall, tile, spawn or goal, which never move: worked out once
        bool free = false;
        int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
        glm::vec3 low{0.0f}, high{0.0f};  // world box, for free objects
    };
    // Works out the places of the pieces that never move, which of them are draw-only, the colour each
    // textured object would see after the draw-only ones, and whether the pieces close their cells.
    std::vector<CellObjects::Entry> PlacePieces();
    // Whether a wall block fills its cell from floor to wall top, or a floor or ceiling tile closes its
    // cell where it meets the walls, as sight takes for granted; true for any other object.
    bool ClosesItsCell(const GameObject& object, const Place& place) const;
    // The object's place from its model's box carried through its world transform.
    Place PlaceOf(const GameObject& object);
    // Whether the world box meets the frustum of this frame.
    bool InFrustum(const glm::vec3& low, const glm::vec3& high) const;

    const Map& map;
    CellGrid grid;
    CellVisibility visibility;
    bool seesEverything = true;
    bool closed = false;  // whether every piece closes its cell (ClosesItsCell), once for the level
    glm::mat4 viewProjection{1.0f};
    size_t objectCount = 0;                 // the list's length when the culling was made
    std::vector<std::uint8_t> drawOnly;     // per list index
    size_t drawOnlyCount = 0;
    std::vector<std::uint32_t> flatBefore;  // per list index and one past the end: FlatDrawOnlyBefore
    std::vector<std::uint32_t> always;      // the list indices of objects that are not draw-only
    std::vector<Place> alwaysPlaces;        // their places, in the same order
    CellObjects cellObjects;
    std::vector<std::uint32_t> found;       // this frame: the draw-only objects of the seen cells
    std::vector<std::uint32_t> visits;      // this frame: `always` and `found` merged
};
