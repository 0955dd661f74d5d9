#pragma once

#include "CellDistances.h"
#include "IndexSet.h"
#include "MapLayout.h"
#include "Plan.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Finds the shortest plan in cell moves among the plans that take each key straight to the door it opens:
// an A* search over (opened doors, spent keys, where the player stands), where one move carries an unspent
// key in reach to a closed door of its letter, guided by the walking distance to the goal with every door
// open. On maps whose combinations exceed its budget of work it gives up, and the caller falls back to a
// plan built from the door search.
class PlanSearch {
public:
    // `workLimit` bounds the cells visited by all the distance floods of one run, with each state queued
    // counted as a few hundred cells.
    explicit PlanSearch(const MapLayout& layout, long workLimit = 20'000'000);

    // The key uses of a shortest plan, or nothing when none was found within the budget.
    std::optional<std::vector<KeyUse>> Run();

private:
    struct Node {
        IndexSet opened;
        IndexSet spent;
        int at = 0;
        int cost = 0;
        int parent = -1;
        KeyUse use;
    };
    // A queued node: estimated total, cost so far, node index, whether it is the finished walk to a goal.
    struct Entry {
        int estimate;
        int cost;
        int node;
        bool finished;
        bool operator>(const Entry& other) const { return estimate > other.estimate; }
    };

    // Walking distances from the nearest of `sources` with `opened` open, remembered for reuse.
    const CellDistances& DistancesFrom(const IndexSet& opened, const std::vector<int>& sources);
    // The cells beside a closed door that are in reach, where the player can stand to touch it; empty when
    // the door cannot be touched or opening it could give nothing new.
    std::vector<int> StandingCells(const CellDistances& here, int door) const;
    // Queues every key use possible from node `index`, and the walk to the goal if one is in reach.
    void Expand(int index);
    // The identity of a node's state: its doors, its keys and its cell.
    static std::string StateKey(const Node& node);
    // Queues a node unless the same state was already reached as cheaply.
    void Offer(Node node);
    void Queue(const Entry& entry);
    // The key uses from the start to node `index`.
    std::vector<KeyUse> UsesTo(int index) const;

    const MapLayout& layout;
    long workLimit;
    long work = 0;
    std::vector<int> goalBound;  // walking distance to a goal with every door open: never more than the truth
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> bestCost;
    std::unordered_map<std::string, std::unique_ptr<CellDistances>> distanceCache;
    std::vector<Entry> open;
};
