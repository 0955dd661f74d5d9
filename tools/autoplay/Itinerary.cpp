/*
 * Turns a plan into something to walk: a world point for each route cell, under the same index,
 * and a stop for each action in plan order. A stop's flags depend on the action after it, so they
 * are filled in while the next stop is being built.
 */
#include "Itinerary.h"

#include <cstddef>

Itinerary::Itinerary(const MapLayout& layout, const Plan& plan) : cells(plan.route)
{
    for (int cell : cells) {
        points.push_back(CellCentre(layout, cell));
    }
    for (const PlanAction& action : plan.actions) {
        PlanStop stop{action, action.step, -1, false};
        if (action.kind == PlanAction::Kind::Open) {
            stop.item = layout.DoorAt(action.cell);
        } else if (action.kind != PlanAction::Kind::ReachGoal) {
            stop.item = layout.KeyAt(action.cell);
        }
        // Looks back at the previous take now that its successor is known. Take a then drop a
        // marks the take `passing`; take a then the goal marks it `incidental`; a take followed by
        // an open keeps both false.
        if (!stops.empty() && stops.back().action.kind == PlanAction::Kind::Take) {
            stops.back().passing = action.kind == PlanAction::Kind::Drop && stops.back().item == stop.item;
            stops.back().incidental = action.kind == PlanAction::Kind::ReachGoal;
        }
        stops.push_back(stop);
    }
}

glm::vec2 Itinerary::CellCentre(const MapLayout& layout, int cell)
{
    // Cell (4,1) gives (4.5, 1.5).
    return {static_cast<float>(layout.Column(cell)) + 0.5f, static_cast<float>(layout.Row(cell)) + 0.5f};
}

std::string Itinerary::Text(const MapLayout& layout) const
{
    std::string text;
    for (const PlanStop& stop : stops) {
        text += (text.empty() ? "step " : "; step ") + std::to_string(stop.step) + ": " + ActionText(layout, stop.action);
    }
    return text;
}

std::string ActionText(const MapLayout& layout, const PlanAction& action)
{
    const std::string where = " at " + layout.Where(action.cell);
    switch (action.kind) {
    case PlanAction::Kind::Take: return std::string("take ") + action.letter + where;
    case PlanAction::Kind::Drop: return std::string("drop ") + action.letter + where;
    case PlanAction::Kind::Open: return std::string("open ") + action.letter + where;
    // The goal has no letter to print, so it leaves the switch for the shorter text.
    case PlanAction::Kind::ReachGoal: break;
    }
    return "reach the goal" + where;
}
