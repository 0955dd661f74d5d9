#pragma once

#include <cstddef>
#include <vector>

class GameObject;

// The solid objects of a level sorted into the cells their boxes cover, so the player's solid check
// looks only at the blocks near it. Wall blocks never move nor change their flag once the level is
// built, so they are sorted once; every other object (a door shrinks and moves away) is asked each time.
class SolidGrid {
public:
    // Sorts the wall blocks of `objects`; the list must be complete (the player entered).
    explicit SolidGrid(const std::vector<GameObject*>& objects);

    // Whether some solid object of the list overlaps `mover` (GameObject::Intersects): the answer a scan
    // of the whole list would give.
    bool AnyOverlap(const GameObject& mover) const;
    // The number of objects the grid was built from, to notice a list that has grown since.
    std::size_t BuiltFrom() const { return objectCount; }

private:
    // The cell range a world extent covers, ends included, clipped to the grid; false if outside it.
    bool CellRange(float low, float high, int origin, int cells, int& first, int& last) const;

    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;
    std::vector<int> cellStart;            // per cell: its first entry in `blocks`; one more at the end
    std::vector<const GameObject*> blocks; // wall blocks, cell after cell
    std::vector<const GameObject*> others; // asked every time, in list order
    std::size_t objectCount = 0;
};
