/*
 * Reduces the map to a graph of rooms, which are areas of open cells joined without passing a
 * door, and of the doors between them. The constructor numbers the rooms first, because linking
 * doors, counting keys and marking goals all index by room number. Reach then walks the graph from
 * the spawn's room for a given set of opened doors, and the region it returns is the starting
 * point for Touchable, Useful and DoorsOfLetterToGoal. These queries leave the graph unchanged.
 */
#include "RoomGraph.h"

#include <algorithm>
#include <climits>
#include <deque>

RoomGraph::RoomGraph(const MapLayout& layout) : roomOf(static_cast<size_t>(layout.CellCount()), -1)
{
    FindRooms(layout);
    LinkDoors(layout);
    for (const LetteredItem& key : layout.Keys()) {
        // Key and goal cells must belong to a room, since the room number is used as an index
        // unchecked.
        ++roomKeys[static_cast<size_t>(RoomOf(key.cell))][static_cast<size_t>(LetterIndex(key.letter))];
        ++keyTotals[static_cast<size_t>(LetterIndex(key.letter))];
    }
    for (int goal : layout.Goals()) {
        roomGoal[static_cast<size_t>(RoomOf(goal))] = 1;
    }
    // Without a spawn the graph can still be built, but Reach needs one to start from.
    if (layout.Spawn() >= 0) {
        spawnRoom = RoomOf(layout.Spawn());
    }
}

void RoomGraph::FindRooms(const MapLayout& layout)
{
    std::vector<int> stack;
    std::array<int, 4> next{};
    for (int start = 0; start < layout.CellCount(); ++start) {
        if (layout.Kind(start) != WalkCell::Open || roomOf[static_cast<size_t>(start)] >= 0) {
            continue;
        }
        const int room = roomCount++;
        // The counter is added together with the room number, so `roomCells.back()` below belongs
        // to the room being filled.
        roomCells.push_back(0);
        roomOf[static_cast<size_t>(start)] = room;
        stack.push_back(start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++roomCells.back();
            for (int i = 0, n = layout.Neighbours(cell, next); i < n; ++i) {
                const int other = next[static_cast<size_t>(i)];
                if (layout.Kind(other) == WalkCell::Open && roomOf[static_cast<size_t>(other)] < 0) {
                    // Marked when pushed, not when popped, so a cell bordering two visited cells
                    // is stacked and counted once.
                    roomOf[static_cast<size_t>(other)] = room;
                    stack.push_back(other);
                }
            }
        }
    }
    // These can be sized only now that the number of rooms is known; LinkDoors and the constructor
    // fill them afterwards.
    roomKeys.assign(static_cast<size_t>(roomCount), {});
    roomGoal.assign(static_cast<size_t>(roomCount), 0);
    roomDoors.assign(static_cast<size_t>(roomCount), {});
}

void RoomGraph::LinkDoors(const MapLayout& layout)
{
    const size_t doorCount = layout.Doors().size();
    doorRooms.assign(doorCount, {});
    doorDoors.assign(doorCount, {});
    std::array<int, 4> next{};
    for (size_t door = 0; door < doorCount; ++door) {
        doorLetters.push_back(LetterIndex(layout.Doors()[door].letter));
        const int cell = layout.Doors()[door].cell;
        for (int i = 0, n = layout.Neighbours(cell, next); i < n; ++i) {
            const int other = next[static_cast<size_t>(i)];
            if (const int room = RoomOf(other); room >= 0) {
                std::vector<int>& rooms = doorRooms[door];
                // A door may touch the same room on several sides; the room and the door are still
                // linked just once.
                if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) {
                    rooms.push_back(room);
                    roomDoors[static_cast<size_t>(room)].push_back(static_cast<int>(door));
                }
            } else if (layout.DoorAt(other) >= 0) {
                // Doors side by side have no room between them, so they are linked directly. The
                // other door adds the opposite link on its own turn.
                doorDoors[door].push_back(layout.DoorAt(other));
            }
        }
    }
}

Region RoomGraph::Reach(const IndexSet& opened) const
{
    Region region;
    region.roomReached.assign(static_cast<size_t>(roomCount), 0);
    region.doorReached.assign(doorRooms.size(), 0);
    // Nodes are rooms (>= 0) and opened doors (encoded as -1 - door).
    std::vector<int> stack{spawnRoom};
    region.roomReached[static_cast<size_t>(spawnRoom)] = 1;
    auto visitDoor = [&](int door) {
        if (opened.Has(door) && !region.doorReached[static_cast<size_t>(door)]) {
            region.doorReached[static_cast<size_t>(door)] = 1;
            // Door 2 becomes -3, and the same formula turns -3 back into 2. The extra -1 keeps
            // door 0 apart from room 0.
            stack.push_back(-1 - door);
        }
    };
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        if (node >= 0) {
            const size_t room = static_cast<size_t>(node);
            // A room is marked as reached when it is pushed, so its cells and keys are added to
            // the totals once.
            region.cellCount += roomCells[room];
            region.goal = region.goal || roomGoal[room];
            for (int letter = 0; letter < letterCount; ++letter) {
                region.keys[static_cast<size_t>(letter)] += roomKeys[room][static_cast<size_t>(letter)];
            }
            for (int door : roomDoors[room]) {
                visitDoor(door);
            }
            continue;
        }
        const size_t door = static_cast<size_t>(-1 - node);
        // An opened door is a cell the player can walk on, so it counts as one.
        ++region.cellCount;
        for (int room : doorRooms[door]) {
            if (!region.roomReached[static_cast<size_t>(room)]) {
                region.roomReached[static_cast<size_t>(room)] = 1;
                stack.push_back(room);
            }
        }
        for (int other : doorDoors[door]) {
            visitDoor(other);
        }
    }
    return region;
}

// A door can be touched from a reached room beside it or from a neighbouring door that is open and
// reached. A closed neighbour does not count, because Reach marks only opened doors.
bool RoomGraph::Touchable(const Region& region, int door) const
{
    for (int room : doorRooms[static_cast<size_t>(door)]) {
        if (region.roomReached[static_cast<size_t>(room)]) {
            return true;
        }
    }
    for (int other : doorDoors[static_cast<size_t>(door)]) {
        if (region.doorReached[static_cast<size_t>(other)]) {
            return true;
        }
    }
    return false;
}

// Opening a door gains something if it borders a room not yet reached, or a door still closed that
// could be touched from its cell. A door with reached rooms on both sides and no closed door
// beside it gains nothing.
bool RoomGraph::Useful(const Region& region, const IndexSet& opened, int door) const
{
    for (int room : doorRooms[static_cast<size_t>(door)]) {
        if (!region.roomReached[static_cast<size_t>(room)]) {
            return true;
        }
    }
    for (int other : doorDoors[static_cast<size_t>(door)]) {
        if (!opened.Has(other)) {
            return true;
        }
    }
    return false;
}

// Gives the fewest closed doors of `letter` on a way from the region to a goal, or -1 if no way
// exists. Closed doors of other letters cost nothing, so the count is a minimum for this letter
// alone: if the only way passes doors A, B and A, the result is 2 for A and 1 for B.
int RoomGraph::DoorsOfLetterToGoal(const Region& region, const IndexSet& opened, int letter) const
{
    // A 0-1 walk over rooms and doors: stepping onto a closed door of the letter costs one.
    const size_t rooms = static_cast<size_t>(roomCount);
    // Rooms come first and doors follow: with 3 rooms, door 1 is node 4.
    std::vector<int> cost(rooms + doorRooms.size(), INT_MAX);
    std::deque<size_t> queue;
    for (size_t room = 0; room < rooms; ++room) {
        if (region.roomReached[room]) {
            cost[room] = 0;
            // The walk starts from all reached rooms at once; opened doors need no entry of their
            // own, as they are entered from these rooms for free.
            queue.push_back(room);
        }
    }
    auto reach = [&](size_t node, int base, bool paid) {
        if (base + (paid ? 1 : 0) < cost[node]) {
            cost[node] = base + (paid ? 1 : 0);
            // Free steps go to the front and paid ones to the back, which keeps the queue in order
            // of cost. A node may be queued twice when a cheaper way turns up; its later turn then
            // improves nothing.
            paid ? queue.push_back(node) : queue.push_front(node);
        }
    };
    while (!queue.empty()) {
        const size_t node = queue.front();
        queue.pop_front();
        if (node < rooms) {
            if (roomGoal[node]) {
                // Nodes leave the queue cheapest first, so the first goal room met has the lowest
                // cost.
                return cost[node];
            }
            for (int door : roomDoors[node]) {
                const bool paid = !opened.Has(door) && doorLetters[static_cast<size_t>(door)] == letter;
                reach(rooms + static_cast<size_t>(door), cost[node], paid);
            }
            continue;
        }
        const size_t door = node - rooms;
        for (int room : doorRooms[door]) {
            // Stepping off a door is free, because it was paid for when stepped onto.
            reach(static_cast<size_t>(room), cost[node], false);
        }
        for (int other : doorDoors[door]) {
            const bool paid = !opened.Has(other) && doorLetters[static_cast<size_t>(other)] == letter;
            reach(rooms + static_cast<size_t>(other), cost[node], paid);
        }
    }
    return -1;
}
