/*
 * Turns a list of key uses into the cells walked and the actions done on the way. Walk tracks the
 * player's cell, the opened doors and the used keys; for a use it adds the path to the key, the
 * path to the door's side and the matching actions, and it finishes with the path to a goal.
 * Action steps are read from `plan.steps`, so passKeys has to run before Follow adds the same
 * path. Text puts the finished actions into words.
 */
#include "Plan.h"

#include "CellDistances.h"
#include "IndexSet.h"

#include <array>

namespace {

// The cell beside `door` closest to the source of `distances`, where the player stands to touch the door.
int StandingCell(const MapLayout& layout, const CellDistances& distances, int door)
{
    std::array<int, 4> next{};
    // Stays -1 when no side of the door is in reach.
    int best = -1;
    for (int i = 0, n = layout.Neighbours(layout.Doors()[static_cast<size_t>(door)].cell, next); i < n; ++i) {
        const int cell = next[static_cast<size_t>(i)];
        if (distances.To(cell) != CellDistances::unreachable && (best < 0 || distances.To(cell) < distances.To(best))) {
            best = cell;
        }
    }
    return best;
}

// Nearest goal to the source of `distances`.
int NearestGoal(const MapLayout& layout, const CellDistances& distances)
{
    // Needs at least one goal in the layout; on a tie the one listed first is kept.
    int best = layout.Goals().front();
    for (int goal : layout.Goals()) {
        if (distances.To(goal) < distances.To(best)) {
            best = goal;
        }
    }
    return best;
}

} // namespace

void Plan::Follow(const std::vector<int>& path)
{
    // The first cell is skipped because the route already ends there, which keeps the route one
    // cell longer than `steps`. A path of one cell adds nothing; an empty path is not allowed.
    route.insert(route.end(), path.begin() + 1, path.end());
    steps += static_cast<int>(path.size()) - 1;
}

Plan Plan::Walk(const MapLayout& layout, const std::vector<KeyUse>& uses)
{
    Plan plan;
    IndexSet opened(static_cast<int>(layout.Doors().size()));
    IndexSet used(static_cast<int>(layout.Keys().size()));
    int at = layout.Spawn();
    plan.route.push_back(at);
    // With empty hands the game picks up any lying key the player walks into.
    auto passKeys = [&](const std::vector<int>& path, size_t end, bool keepFirst) {
        for (size_t i = 0; i < end; ++i) {
            const int key = layout.KeyAt(path[i]);
            // Index 0 of the path is where the player already stands: with 7 steps done, a key at
            // index 3 is met at step 10.
            const int step = plan.steps + static_cast<int>(i);
            if (key >= 0 && !used.Has(key)) {
                plan.actions.push_back(
                    {PlanAction::Kind::Take, layout.Keys()[static_cast<size_t>(key)].letter, path[i], step});
                // A key kept in hand stops further pick-ups, so the rest of the path needs no more
                // actions.
                if (keepFirst) {
                    return;
                }
                plan.actions.push_back(
                    {PlanAction::Kind::Drop, layout.Keys()[static_cast<size_t>(key)].letter, path[i], step});
            }
        }
    };
    for (const KeyUse& use : uses) {
        const LetteredItem& key = layout.Keys()[static_cast<size_t>(use.key)];
        const std::vector<int> toKey = CellDistances(layout, opened, at).PathTo(key.cell);
        // The last cell is left out because it holds the wanted key, which is taken below and not
        // dropped.
        passKeys(toKey, toKey.size() - 1, false);
        plan.Follow(toKey);
        plan.actions.push_back({PlanAction::Kind::Take, key.letter, key.cell, plan.steps});
        const CellDistances fromKey(layout, opened, key.cell);
        at = use.stand >= 0 ? use.stand : StandingCell(layout, fromKey, use.door);
        // No passKeys on this leg: the player's hands are full with the key for the door.
        plan.Follow(fromKey.PathTo(at));
        const LetteredItem& door = layout.Doors()[static_cast<size_t>(use.door)];
        // The action names the door's cell, but its step is the one at which the player stands
        // beside it.
        plan.actions.push_back({PlanAction::Kind::Open, door.letter, door.cell, plan.steps});
        opened.Add(use.door);
        // A used key no longer lies on the map, so later paths over its cell must not take it
        // again.
        used.Add(use.key);
    }
    const CellDistances fromLast(layout, opened, at);
    const std::vector<int> toGoal = fromLast.PathTo(NearestGoal(layout, fromLast));
    // Nothing more has to be opened, so the first key met can simply be carried to the goal.
    passKeys(toGoal, toGoal.size(), true);
    plan.Follow(toGoal);
    plan.actions.push_back({PlanAction::Kind::ReachGoal, 'G', toGoal.back(), plan.steps});
    return plan;
}

std::string Plan::Text(const MapLayout& layout) const
{
    std::string text;
    for (const PlanAction& action : actions) {
        if (!text.empty()) {
            text += ", ";
        }
        switch (action.kind) {
        case PlanAction::Kind::Take: text += std::string("take ") + action.letter; break;
        case PlanAction::Kind::Drop: text += std::string("drop ") + action.letter; break;
        case PlanAction::Kind::Open: text += std::string("open ") + action.letter; break;
        case PlanAction::Kind::ReachGoal: text += "reach the goal"; break;
        }
        text += " at " + layout.Where(action.cell);
    }
    return text;
}
