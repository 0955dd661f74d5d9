#pragma once

#include "MapLayout.h"
#include "Plan.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

// One thing the plan does, tied to the step of the route where it happens.
struct PlanStop {
    PlanAction action;
    int step = 0;    // the plan's step: the route's index where it happens
    int item = -1;   // index of the key (take, drop) or door (open) in the map's lists; -1 for the goal
    bool passing = false;  // a take the plan undoes at once: a key picked up in passing and dropped again
    bool incidental = false;  // a take on the last way to the goal: the game gives the key, nothing needs it
};

// A plan laid out for walking: the route's cell centres in the world and its actions at their steps.
class Itinerary {
public:
    Itinerary(const MapLayout& layout, const Plan& plan);

    // The world x and y of a cell's centre: one map cell is one unit, cell (column, row) spans
    // [column, column + 1] by [row, row + 1].
    static glm::vec2 CellCentre(const MapLayout& layout, int cell);

    const std::vector<glm::vec2>& Points() const { return points; }
    const std::vector<int>& Cells() const { return cells; }
    const std::vector<PlanStop>& Stops() const { return stops; }
    // "step 3: take a at (4,1); step 6: open A at (7,1); ...".
    std::string Text(const MapLayout& layout) const;

private:
    std::vector<glm::vec2> points;
    std::vector<int> cells;
    std::vector<PlanStop> stops;
};

// "take a at (4,1)", "open A at (7,1)", "reach the goal at (12,1)".
std::string ActionText(const MapLayout& layout, const PlanAction& action);
