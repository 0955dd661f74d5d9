#pragma once

#include "IndexSet.h"
#include "MapLayout.h"
#include "RoomGraph.h"

#include <array>
#include <string>
#include <vector>

// What the search over open doors found.
struct DoorSearchResult {
    enum class Outcome { Solvable, NotSolvable, GaveUp };
    Outcome outcome = Outcome::NotSolvable;
    std::vector<int> order;  // doors to open, in order, when solvable
    std::string blocker;     // what stops the player, when not
    int states = 0;          // combinations of open doors looked at
};

// Decides whether the goal can be reached by searching over the sets of opened doors. Keys of one letter
// are interchangeable and a key once in reach stays in reach (it can be carried anywhere), so a set of
// opened doors fixes everything else: the region in reach and the keys still unspent per letter.
// First two quick checks: a pass where keys are never used up, and a count of the doors of each letter on
// every way to the goal against its keys; if either fails, nothing can reach the goal. Then a best-first
// search, nearest the goal first, dropping states that the count shows hopeless. Opening a door whose letter has keys
// to spare for every closed door of it is always safe and is done without branching; the search branches only where a
// key could be spent on the wrong door, and gives up after `stateLimit` combinations.
class DoorSearch {
public:
    DoorSearch(const MapLayout& layout, const RoomGraph& rooms, int stateLimit = 50000);

    // Runs the search. The map must have a spawn and a goal.
    DoorSearchResult Run() const;
    // Whether opening `order` one door after another works and ends with a goal in reach.
    bool OrderWorks(const std::vector<int>& order) const;
    // The order without the doors the goal does not need.
    std::vector<int> DropNeedlessDoors(std::vector<int> order) const;

private:
    struct SearchTree;

    // Keys of each letter in reach and not yet spent.
    std::array<int, letterCount> Unspent(const Region& region, const IndexSet& opened) const;
    // Opens every door that is safe to open, recording it in `added`; returns the final region.
    Region OpenSafeDoors(IndexSet& opened, std::vector<int>& added) const;
    // Opens every door a key in reach fits, as if keys were never used up.
    IndexSet OpenWithEndlessKeys() const;
    // Whether `door` could be opened now and might lead somewhere new.
    bool CanOpen(const Region& region, const IndexSet& opened, int door) const;
    // Whether some letter has fewer keys left (in hand or still to find) than doors of it on every way to a
    // goal; then `why` says so.
    bool Hopeless(const Region& region, const IndexSet& opened, std::string* why = nullptr) const;
    // Settles maps the two quick checks prove unsolvable; true when `result` is final.
    bool QuickVerdict(DoorSearchResult& result) const;
    // How far the region is from a goal: 0 when one is in reach, else the least walking distance from a
    // door it touches to a goal with every door open.
    int GoalGap(const Region& region, const IndexSet& opened) const;
    // Queues every new, hopeful state one door away from node `index`.
    void Expand(SearchTree& tree, int index) const;
    // "after opening A at (2,2) then B at (4,1)", naming the first few doors of `order`.
    std::string OpeningList(const std::vector<int>& order) const;
    // Describes what keeps the region of `opened`, reached by opening `order`, from the goal.
    std::string DescribeBlocker(const IndexSet& opened, const std::vector<int>& order) const;
    // Walking distance from every cell to the nearest goal with every door open.
    std::vector<int> GoalDistances() const;

    const MapLayout& layout;
    const RoomGraph& rooms;
    int stateLimit;
    std::vector<int> toGoal;
};
