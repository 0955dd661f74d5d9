/*
 * Searches for the cheapest sequence of key uses that leads to a goal. Run takes the queued entry
 * with the lowest estimate and hands it to Expand, which offers one new state per usable pair of
 * key and door and queues the finished walk when a goal is in reach. Offer drops states already
 * reached as cheaply, and UsesTo rebuilds the answer through the parent links. Floods and queued
 * states both add to `work`, which ends the run once it passes the limit.
 */
#include "PlanSearch.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {
constexpr size_t cacheLimit = 64;
// What queueing a state counts for against the budget, in flooded cells: it costs memory for good.
constexpr long stateWork = 1000;
} // namespace

PlanSearch::PlanSearch(const MapLayout& layout, long workLimit) : layout(layout), workLimit(workLimit)
{
    IndexSet everyDoor(static_cast<int>(layout.Doors().size()));
    for (int door = 0; door < static_cast<int>(layout.Doors().size()); ++door) {
        everyDoor.Add(door);
    }
    // Closed doors can only lengthen a walk, so distances with all doors open never exceed the
    // real ones. The search needs this for its first finished entry to be a shortest one.
    const CellDistances fromGoals(layout, everyDoor, layout.Goals());
    goalBound.resize(static_cast<size_t>(layout.CellCount()));
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        goalBound[static_cast<size_t>(cell)] = fromGoals.To(cell);
    }
}

const CellDistances& PlanSearch::DistancesFrom(const IndexSet& opened, const std::vector<int>& sources)
{
    std::string key = opened.Bytes();
    key.append(reinterpret_cast<const char*>(sources.data()), sources.size() * sizeof(int));
    // The map holds pointers so that a returned reference stays valid when later insertions rehash
    // it; Expand keeps one while asking for more.
    std::unique_ptr<CellDistances>& slot = distanceCache[key];
    if (!slot) {
        slot = std::make_unique<CellDistances>(layout, opened, sources);
        // Charged only when a flood is really made; a remembered one is free.
        work += layout.CellCount();
    }
    return *slot;
}

std::vector<int> PlanSearch::StandingCells(const CellDistances& here, int door) const
{
    std::array<int, 4> next{};
    std::vector<int> stand;
    bool leadsOn = false;  // a side of the door is out of reach: opening it may give something
    for (int i = 0, n = layout.Neighbours(layout.Doors()[static_cast<size_t>(door)].cell, next); i < n; ++i) {
        const int cell = next[static_cast<size_t>(i)];
        if (here.To(cell) != CellDistances::unreachable) {
            stand.push_back(cell);
        } else {
            leadsOn = leadsOn || layout.Kind(cell) != WalkCell::Wall;
        }
    }
    return leadsOn ? stand : std::vector<int>{};
}

std::string PlanSearch::StateKey(const Node& node)
{
    std::string key = node.opened.Bytes() + node.spent.Bytes();
    key.append(reinterpret_cast<const char*>(&node.at), sizeof node.at);
    return key;
}

void PlanSearch::Queue(const Entry& entry)
{
    open.push_back(entry);
    // std::greater turns the standard max-heap into one with the lowest estimate on top.
    std::push_heap(open.begin(), open.end(), std::greater<>());
}

void PlanSearch::Offer(Node node)
{
    auto [best, inserted] = bestCost.emplace(StateKey(node), node.cost);
    // When the state is known at cost 12, an offer of 12 or 15 ends here, while one of 9 goes on
    // and lowers the record.
    if (!inserted && best->second <= node.cost) {
        return;
    }
    best->second = node.cost;
    work += stateWork;
    // An older, dearer node of the same state stays in place, since nodes refer to their parents
    // by index.
    nodes.push_back(std::move(node));
    const Node& added = nodes.back();
    Queue(
        {added.cost + goalBound[static_cast<size_t>(added.at)], added.cost, static_cast<int>(nodes.size()) - 1, false});
}

void PlanSearch::Expand(int index)
{
    // Clearing is done only here, before any reference into the cache is taken; doing it further
    // down would leave `here` dangling.
    if (distanceCache.size() > cacheLimit) {
        distanceCache.clear();
    }
    const Node node = nodes[static_cast<size_t>(index)];  // a copy: `nodes` grows below
    const CellDistances& here = DistancesFrom(node.opened, {node.at});
    for (int goal : layout.Goals()) {
        if (here.To(goal) != CellDistances::unreachable) {
            const int total = node.cost + here.To(goal);
            // Queued rather than returned: a goal at total 30 must wait while a state with
            // estimate 24 might still lead to a shorter plan.
            Queue({total, total, index, true});
        }
    }
    for (int door = 0; door < static_cast<int>(layout.Doors().size()); ++door) {
        const std::vector<int> sides = node.opened.Has(door) ? std::vector<int>{} : StandingCells(here, door);
        if (sides.empty()) {
            continue;
        }
        // One flood from all the door's usable sides serves every key: walks are equally long both
        // ways, and SourceOf gives the side nearest to the key.
        const CellDistances& toDoor = DistancesFrom(node.opened, sides);
        const char letter = layout.Doors()[static_cast<size_t>(door)].letter;
        for (int key = 0; key < static_cast<int>(layout.Keys().size()); ++key) {
            const int cell = layout.Keys()[static_cast<size_t>(key)].cell;
            if (node.spent.Has(key) || !GameRules::KeyOpensDoor(layout.Keys()[static_cast<size_t>(key)].letter, letter) ||
                here.To(cell) == CellDistances::unreachable) {
                continue;
            }
            const int stand = toDoor.SourceOf(cell);
            // From cost 10, a key 4 steps away and 6 from the door's side gives a child of cost
            // 20. The player ends on that side, not on the door.
            Node child{node.opened, node.spent, stand, node.cost + here.To(cell) + toDoor.To(cell), index,
                       {key, door, stand}};
            child.opened.Add(door);
            child.spent.Add(key);
            Offer(std::move(child));
        }
    }
}

std::vector<KeyUse> PlanSearch::UsesTo(int index) const
{
    std::vector<KeyUse> uses;
    // The start node has parent -1 and no key use, so the walk back stops before adding it.
    for (int at = index; nodes[static_cast<size_t>(at)].parent >= 0; at = nodes[static_cast<size_t>(at)].parent) {
        uses.push_back(nodes[static_cast<size_t>(at)].use);
    }
    std::reverse(uses.begin(), uses.end());
    return uses;
}

std::optional<std::vector<KeyUse>> PlanSearch::Run()
{
    Offer({IndexSet(static_cast<int>(layout.Doors().size())),
           IndexSet(static_cast<int>(layout.Keys().size())),
           layout.Spawn(),
           0,
           -1,
           {}});
    while (!open.empty() && work <= workLimit) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const Entry entry = open.back();
        open.pop_back();
        // Its estimate is its true length and no queued estimate is lower, so this plan is a
        // shortest one.
        if (entry.finished) {
            return UsesTo(entry.node);
        }
        if (entry.cost > bestCost[StateKey(nodes[static_cast<size_t>(entry.node)])]) {
            continue;  // reached more cheaply since it was queued
        }
        Expand(entry.node);
    }
    return std::nullopt;
}
