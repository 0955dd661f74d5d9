/*
 * Looks for an order of opening doors, each costing one key of its letter, that reaches a goal.
 * Run first lets QuickVerdict rule out maps that cannot work, then searches over sets of opened
 * doors, nearest the goal first. Expand opens one door from a state, OpenSafeDoors adds those that
 * need no decision, and states that are hopeless or no better than a known one are dropped. A
 * state stores only its opened doors; region and unspent keys are worked out from them again. When
 * the search fails, DescribeBlocker explains the largest region met.
 */
#include "DoorSearch.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace {

// One combination of opened doors, with how the search got there.
struct SearchNode {
    IndexSet opened;
    // An index into the node list, since pointers would not survive its growth; -1 marks the root.
    int parent = -1;
    std::vector<int> added;  // doors opened on the way from the parent
};

// The doors opened from the start to `node`, in order.
std::vector<int> OrderTo(const std::vector<SearchNode>& nodes, int node)
{
    // Collects the steps from the node back to the root, then reads them in reverse, while the
    // doors within a step keep their order. A root that added 4 and a child that added 2 and 7
    // give 4, 2, 7.
    std::vector<std::vector<int>> steps;
    for (int at = node; at >= 0; at = nodes[static_cast<size_t>(at)].parent) {
        steps.push_back(nodes[static_cast<size_t>(at)].added);
    }
    std::vector<int> order;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        order.insert(order.end(), step->begin(), step->end());
    }
    return order;
}

// The rooms and opened doors a region covers, as a string of bits, to tell regions apart. The doors count:
// an opened door may lead to nothing but another door, which it makes touchable.
std::string RegionKey(const Region& region)
{
    const size_t rooms = region.roomReached.size();
    // Adding 7 rounds up to whole bytes: 10 rooms and 3 doors are 13 bits, so 2 bytes. The first
    // door is then bit 10, which is bit 2 of byte 1.
    std::string key((rooms + region.doorReached.size() + 7) / 8, '\0');
    for (size_t bit = 0; bit < rooms + region.doorReached.size(); ++bit) {
        if (bit < rooms ? region.roomReached[bit] : region.doorReached[bit - rooms]) {
            key[bit / 8] = static_cast<char>(key[bit / 8] | (1 << (bit % 8)));
        }
    }
    return key;
}

// "every way to the goal passes 2 doors A, and the map has only 1 key a" (at the start), or "... and no
// key a is left" (once doors are open).
std::string KeyShortage(int letter, int doors, int keysLeft, bool atStart)
{
    // Letter 2 with 3 doors and 1 key left, once doors are open, reads "every way to the goal
    // passes 3 doors C, and only 1 key c is left".
    const std::string key(1, static_cast<char>('a' + letter));
    std::string text = "every way to the goal passes " + std::to_string(doors) + (doors == 1 ? " door " : " doors ") +
                       static_cast<char>('A' + letter) + ", and ";
    const std::string count = std::to_string(keysLeft) + (keysLeft == 1 ? " key " : " keys ") + key;
    if (atStart) {
        return text + (keysLeft == 0 ? "the map has no key " + key : "the map has only " + count);
    }
    return text + (keysLeft == 0 ? "no key " + key + " is left"
                                 : "only " + count + (keysLeft == 1 ? " is" : " are") + " left");
}

} // namespace

// GoalDistances reads the member `layout`, so the class must declare `layout` before `toGoal`:
// members are initialised in the order of declaration.
DoorSearch::DoorSearch(const MapLayout& layout, const RoomGraph& rooms, int stateLimit)
    : layout(layout), rooms(rooms), stateLimit(stateLimit), toGoal(GoalDistances())
{
}

// The region's keys less one for each opened door of the letter; `region` must be what `opened`
// reaches. The result can be negative for the set from OpenWithEndlessKeys, where one key serves
// many doors: 1 key a and 3 opened doors A give -2.
std::array<int, letterCount> DoorSearch::Unspent(const Region& region, const IndexSet& opened) const
{
    std::array<int, letterCount> unspent = region.keys;
    for (size_t door = 0; door < layout.Doors().size(); ++door) {
        if (opened.Has(static_cast<int>(door))) {
            --unspent[static_cast<size_t>(LetterIndex(layout.Doors()[door].letter))];
        }
    }
    return unspent;
}

// Says nothing about keys; callers check for an unspent one themselves.
bool DoorSearch::CanOpen(const Region& region, const IndexSet& opened, int door) const
{
    return !opened.Has(door) && rooms.Touchable(region, door) && rooms.Useful(region, opened, door);
}

// Opens doors that take no decision until none is left, extending `opened` and appending to
// `added` in the order of opening. Returns the region reached at the end, so callers need not
// compute it again. `region`, `unspent` and `closed` are kept in step with `opened` throughout.
Region DoorSearch::OpenSafeDoors(IndexSet& opened, std::vector<int>& added) const
{
    Region region = rooms.Reach(opened);
    std::array<int, letterCount> unspent = Unspent(region, opened);
    std::array<int, letterCount> closed{};
    for (size_t door = 0; door < layout.Doors().size(); ++door) {
        if (!opened.Has(static_cast<int>(door))) {
            ++closed[static_cast<size_t>(LetterIndex(layout.Doors()[door].letter))];
        }
    }
    size_t door = 0;
    while (door < layout.Doors().size()) {
        // With 2 keys a and 2 closed doors A, opening one cannot cost the other its key. With 3
        // closed doors it could, so that choice is left to Expand. `closed` counts doors out of
        // reach as well, as they may come into reach later.
        const size_t letter = static_cast<size_t>(LetterIndex(layout.Doors()[door].letter));
        // Keys to spare for every closed door of this letter: no choice here can be wrong.
        if (unspent[letter] <= 0 || unspent[letter] < closed[letter] ||
            !CanOpen(region, opened, static_cast<int>(door))) {
            ++door;
            continue;
        }
        opened.Add(static_cast<int>(door));
        added.push_back(static_cast<int>(door));
        // Kept from before the region grows, so that the difference below is just the keys newly
        // come into reach.
        const std::array<int, letterCount> before = region.keys;
        region = rooms.Reach(opened);
        --closed[letter];
        --unspent[letter];
        for (size_t other = 0; other < letterCount; ++other) {
            unspent[other] += region.keys[other] - before[other];
        }
        // The restarts come to an end because each one follows the opening of another door.
        door = 0;  // the region grew: look at every door again
    }
    return region;
}

// Opens doors as if keys were never used up: one key in reach serves all doors of its letter. No
// real order gets further, so a goal outside this region is out of reach for good.
IndexSet DoorSearch::OpenWithEndlessKeys() const
{
    IndexSet opened(static_cast<int>(layout.Doors().size()));
    for (bool changed = true; changed;) {
        changed = false;
        // Doors opened during a pass count only from the next one, so passes repeat until one
        // opens nothing.
        const Region region = rooms.Reach(opened);
        for (size_t door = 0; door < layout.Doors().size(); ++door) {
            const size_t letter = static_cast<size_t>(LetterIndex(layout.Doors()[door].letter));
            if (!opened.Has(static_cast<int>(door)) && region.keys[letter] > 0 &&
                rooms.Touchable(region, static_cast<int>(door))) {
                opened.Add(static_cast<int>(door));
                changed = true;
            }
        }
    }
    return opened;
}

// Tells whether some letter has fewer keys left than the doors still to pass on the way to the
// goal. It is a one-sided test: true rules the state out, false promises nothing. `why` may be
// null and is written only when the answer is true.
bool DoorSearch::Hopeless(const Region& region, const IndexSet& opened, std::string* why) const
{
    const std::array<int, letterCount> unspent = Unspent(region, opened);
    for (int letter = 0; letter < letterCount; ++letter) {
        // Keys in hand plus those outside the region, as if all of these could still be fetched.
        // With 4 on the map, 3 in the region and 1 spent, that is 2 + 4 - 3 = 3.
        const int keysLeft =
            unspent[static_cast<size_t>(letter)] + rooms.KeyTotal(letter) - region.keys[static_cast<size_t>(letter)];
        const int doors = rooms.DoorsOfLetterToGoal(region, opened, letter);
        if (doors > keysLeft) {
            if (why != nullptr) {
                *why = KeyShortage(letter, doors, keysLeft, opened.Count() == 0);
            }
            return true;
        }
    }
    return false;
}

// Returns true when the map is settled as unsolvable, with only the blocker filled in; Run then
// returns the result with its outcome untouched. False means that the search has to decide.
bool DoorSearch::QuickVerdict(DoorSearchResult& result) const
{
    const IndexSet endless = OpenWithEndlessKeys();
    if (!rooms.Reach(endless).goal) {
        result.blocker = DescribeBlocker(endless, {});
        return true;
    }
    const IndexSet none(static_cast<int>(layout.Doors().size()));
    // Asked with no door opened, so a shortage is worded for the whole map.
    return Hopeless(rooms.Reach(none), none, &result.blocker);
}

// Estimates how far a state is from the goal: 0 once the region holds it, else the fewest cell
// moves from a touchable closed door, taking later doors as passable. INT_MAX means that no such
// door leads there, which puts the state last in the queue.
int DoorSearch::GoalGap(const Region& region, const IndexSet& opened) const
{
    if (region.goal) {
        return 0;
    }
    int gap = INT_MAX;
    for (size_t door = 0; door < layout.Doors().size(); ++door) {
        if (!opened.Has(static_cast<int>(door)) && rooms.Touchable(region, static_cast<int>(door))) {
            gap = std::min(gap, toGoal[static_cast<size_t>(layout.Doors()[door].cell)]);
        }
    }
    return gap;
}

// The states found so far, those still to expand, and the largest region met on the way.
struct DoorSearch::SearchTree {
    std::vector<SearchNode> nodes;
    // What matters of a state is its region and the keys left: a region already reached with at least as
    // many keys of every letter left gives nothing new.
    std::unordered_map<std::string, std::vector<std::array<int, letterCount>>> seen;
    // Nearest the goal first; among those, the most keys left in hand. Entries: gap, minus keys, node.
    std::priority_queue<std::tuple<int, int, int>, std::vector<std::tuple<int, int, int>>, std::greater<>> queue;
    int largestCells = -1;
    IndexSet largestOpened;
    std::vector<int> largestOrder;

    // Whether the state is new, remembering it if so.
    bool IsNew(const Region& region, const std::array<int, letterCount>& unspent)
    {
        std::vector<std::array<int, letterCount>>& known = seen[RegionKey(region)];
        for (const std::array<int, letterCount>& other : known) {
            // Refuses a state only if a known one has as many keys or more for every letter. After
            // 2 a and 1 b, a state with 1 a and 1 b is refused, but 1 a and 2 b is kept, since
            // neither covers the other.
            if (std::equal(unspent.begin(), unspent.end(), other.begin(), std::less_equal<>())) {
                return false;
            }
        }
        known.push_back(unspent);
        return true;
    }
};

// Tries each door that can be opened and paid for from one state, and queues the children worth
// following.
void DoorSearch::Expand(SearchTree& tree, int index) const
{
    const IndexSet opened = tree.nodes[static_cast<size_t>(index)].opened;  // a copy: `nodes` grows below
    const Region reach = rooms.Reach(opened);
    const std::array<int, letterCount> unspent = Unspent(reach, opened);
    for (int door = 0; door < static_cast<int>(layout.Doors().size()); ++door) {
        if (unspent[static_cast<size_t>(LetterIndex(layout.Doors()[static_cast<size_t>(door)].letter))] <= 0 ||
            !CanOpen(reach, opened, door)) {
            continue;
        }
        // The child's list begins with the chosen door and OpenSafeDoors appends to it, so it
        // holds the whole step in order.
        SearchNode child{opened, index, {door}};
        child.opened.Add(door);
        const Region next = OpenSafeDoors(child.opened, child.added);
        // Noted before the child can be dropped, because a dead end may still have the largest
        // region to report.
        if (next.cellCount > tree.largestCells) {
            tree.largestCells = next.cellCount;
            tree.largestOpened = child.opened;
            // The child is not in the node list yet, so its own doors are appended to its parent's
            // order.
            tree.largestOrder = OrderTo(tree.nodes, index);
            tree.largestOrder.insert(tree.largestOrder.end(), child.added.begin(), child.added.end());
        }
        const std::array<int, letterCount> left = Unspent(next, child.opened);
        // IsNew also records the state, so it must come second: hopeless states then never enter
        // `seen`.
        if (!Hopeless(next, child.opened) && tree.IsNew(next, left)) {
            tree.nodes.push_back(std::move(child));
            // The child has been moved from, so its doors are read from the list. The queue hands
            // out the smallest entry first, hence the minus: of two equal gaps, 3 keys left (-3)
            // comes before 1 (-1).
            tree.queue.emplace(GoalGap(next, tree.nodes.back().opened),
                               -(left[0] + left[1] + left[2] + left[3] + left[4]),
                               static_cast<int>(tree.nodes.size()) - 1);
        }
    }
}

DoorSearchResult DoorSearch::Run() const
{
    DoorSearchResult result;
    if (QuickVerdict(result)) {
        return result;
    }
    SearchTree tree;
    tree.nodes.push_back({IndexSet(static_cast<int>(layout.Doors().size())), -1, {}});
    const Region start = OpenSafeDoors(tree.nodes[0].opened, tree.nodes[0].added);
    // Called for its record alone: a later state with the same region and no more keys is then
    // refused.
    tree.IsNew(start, Unspent(start, tree.nodes[0].opened));
    tree.largestCells = start.cellCount;
    tree.largestOpened = tree.nodes[0].opened;
    tree.largestOrder = tree.nodes[0].added;
    tree.queue.emplace(GoalGap(start, tree.nodes[0].opened), 0, 0);
    while (!tree.queue.empty()) {
        const auto [gap, keys, node] = tree.queue.top();
        tree.queue.pop();
        // Tested before the limit is counted, so a solved state is accepted even when the limit is
        // used up. The order may hold doors that were opened only because they were safe, which
        // DropNeedlessDoors can take out.
        if (gap == 0) {
            result.outcome = DoorSearchResult::Outcome::Solvable;
            result.order = OrderTo(tree.nodes, node);
            return result;
        }
        // A limit of 100 allows 100 states to be expanded; the next unsolved one ends the search.
        if (++result.states > stateLimit) {
            result.outcome = DoorSearchResult::Outcome::GaveUp;
            result.blocker = "the search gave up after " + std::to_string(stateLimit) + " combination" +
                             (stateLimit == 1 ? "" : "s") + " of open doors";
            return result;
        }
        Expand(tree, node);
    }
    // The queue ran empty, so the best explanation comes from the largest region and the order
    // that led to it.
    result.blocker = DescribeBlocker(tree.largestOpened, tree.largestOrder);
    return result;
}

// Replays an order from the start, checking that each door is still closed, touchable and paid for
// by a key in reach at that moment. Whether a door is useful is not asked, and a door listed twice
// fails. The entries must be valid door indices.
bool DoorSearch::OrderWorks(const std::vector<int>& order) const
{
    IndexSet opened(static_cast<int>(layout.Doors().size()));
    Region region = rooms.Reach(opened);
    for (int door : order) {
        const size_t letter = static_cast<size_t>(LetterIndex(layout.Doors()[static_cast<size_t>(door)].letter));
        if (opened.Has(door) || !rooms.Touchable(region, door) || Unspent(region, opened)[letter] <= 0) {
            return false;
        }
        opened.Add(door);
        region = rooms.Reach(opened);
    }
    return region.goal;
}

std::vector<int> DoorSearch::DropNeedlessDoors(std::vector<int> order) const
{
    // Goes from last to first, so a removal shifts only entries already tried. For 4, 2, 7 it
    // tries to drop 7, then 2, then 4, each time from what the earlier cuts left. An empty order
    // skips the loop.
    for (size_t i = order.size(); i-- > 0;) {
        std::vector<int> shorter = order;
        shorter.erase(shorter.begin() + static_cast<long>(i));
        if (OrderWorks(shorter)) {
            order = std::move(shorter);
        }
    }
    return order;
}

// Spreads out from all goals at once, giving each cell its moves to the nearest one. Doors count
// as passable whether opened or not and only walls stop it, so real routes can be longer. INT_MAX
// marks cells not reached.
std::vector<int> DoorSearch::GoalDistances() const
{
    std::vector<int> distance(static_cast<size_t>(layout.CellCount()), INT_MAX);
    std::deque<int> queue;
    for (int goal : layout.Goals()) {
        distance[static_cast<size_t>(goal)] = 0;
        queue.push_back(goal);
    }
    std::array<int, 4> next{};
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (int i = 0, n = layout.Neighbours(cell, next); i < n; ++i) {
            const size_t other = static_cast<size_t>(next[static_cast<size_t>(i)]);
            if (layout.Kind(static_cast<int>(other)) != WalkCell::Wall && distance[other] == INT_MAX) {
                distance[other] = distance[static_cast<size_t>(cell)] + 1;
                queue.push_back(static_cast<int>(other));
            }
        }
    }
    return distance;
}

std::string DoorSearch::OpeningList(const std::vector<int>& order) const
{
    // Longer lists are cut short: 7 doors are given as five, then "and 2 more doors".
    constexpr size_t shown = 5;
    std::string text = "after opening";
    for (size_t i = 0; i < order.size() && i < shown; ++i) {
        const LetteredItem& door = layout.Doors()[static_cast<size_t>(order[i])];
        text += std::string(i == 0 ? " " : " then ") + door.letter + " at " + layout.Where(door.cell);
    }
    if (order.size() > shown) {
        text += " and " + std::to_string(order.size() - shown) + " more doors";
    }
    return text;
}

// Picks the most telling reason why `opened` does not reach the goal: first a touchable door
// without a key, then a shortage of some letter, then a goal cut off by walls, and last a plain
// statement that no order works. `order` serves only for the wording.
std::string DoorSearch::DescribeBlocker(const IndexSet& opened, const std::vector<int>& order) const
{
    const Region region = rooms.Reach(opened);
    const std::array<int, letterCount> unspent = Unspent(region, opened);
    // The door nearest the goal that the player can touch but has no key for.
    int blocking = -1;
    for (int door = 0; door < static_cast<int>(layout.Doors().size()); ++door) {
        const LetteredItem& item = layout.Doors()[static_cast<size_t>(door)];
        const int gap = toGoal[static_cast<size_t>(item.cell)];
        // Doors from which no goal can be reached are passed over, since a key for them would not
        // help. On equal gaps the door listed first stays.
        if (!opened.Has(door) && gap != INT_MAX && rooms.Touchable(region, door) &&
            unspent[static_cast<size_t>(LetterIndex(item.letter))] <= 0 &&
            (blocking < 0 || gap < toGoal[static_cast<size_t>(layout.Doors()[static_cast<size_t>(blocking)].cell)])) {
            blocking = door;
        }
    }
    std::string why;
    if (blocking < 0 && Hopeless(region, opened, &why)) {
        // An empty order would leave "after opening" with nothing behind it.
        return order.empty() ? why : OpeningList(order) + ", " + why;
    }
    if (blocking < 0) {
        // Names the last goal of the list, so the layout must have at least one.
        return GoalGap(region, opened) == INT_MAX
                   ? "the goal at " + layout.Where(layout.Goals().back()) + " is walled off from the spawn at " +
                         layout.Where(layout.Spawn())
                   : std::string("no order of spending the keys reaches the goal");
    }
    const LetteredItem& door = layout.Doors()[static_cast<size_t>(blocking)];
    const int letter = LetterIndex(door.letter);
    const char key = static_cast<char>('a' + letter);
    const std::string needs =
        std::string("door ") + door.letter + " at " + layout.Where(door.cell) + " needs a key " + key + ", and ";
    // Goes from the widest reason to the narrowest: no such key on the map, none in the region, or
    // all in the region used up. The last follows because the door was picked for having no
    // unspent key.
    if (rooms.KeyTotal(letter) == 0) {
        return needs + "the map has none";
    }
    if (region.keys[static_cast<size_t>(letter)] == 0) {
        return needs + "none can be reached";
    }
    return needs + "every key " + key + " in reach is spent on another door";
}
