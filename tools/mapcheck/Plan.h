#pragma once

#include "MapLayout.h"

#include <string>
#include <vector>

// One key carried to one door: indices into the layout's keys and doors, and the cell beside the door
// where the player stands to touch it (-1: the one nearest the key).
struct KeyUse {
    int key = 0;
    int door = 0;
    int stand = -1;
};

// One thing the player does on the way.
struct PlanAction {
    enum class Kind { Take, Drop, Open, ReachGoal };
    Kind kind = Kind::ReachGoal;
    char letter = 0;  // of the key or door
    int cell = 0;     // where: the key's cell, the door's cell, the goal's cell
    int step = 0;     // the route's index where it happens: for a door, the cell the player touches it from
};

// A way through a map: what to do, in order, and the cells walked.
struct Plan {
    std::vector<PlanAction> actions;
    std::vector<int> route;  // every cell stood on, from the spawn to the goal
    int steps = 0;           // cell moves along the route
    bool shortest = false;   // no plan that takes each key straight to its door is shorter

    // Walks the uses in order from the spawn, each key straight to its door along a shortest path, then to
    // the nearest goal. Keys passed on the way with empty hands are picked up by the game, so the plan takes
    // and drops them again. Every use must be possible when its turn comes.
    static Plan Walk(const MapLayout& layout, const std::vector<KeyUse>& uses);
    // "take a at (3,1), open A at (4,1), reach the goal at (5,1)".
    std::string Text(const MapLayout& layout) const;

private:
    // Appends a walked path (its first cell is where the route already stands).
    void Follow(const std::vector<int>& path);
};
