/*
 * Builds the text and exit status for one map. Check writes a summary and the map's problems, and
 * ends early for a map that was not read or that lacks a spawn or a goal; otherwise Solve gives
 * the verdict. Solve first lets the door search settle whether the goal can be reached, and only
 * then spends work on a shortest plan. If that search gives up, the door order already found is
 * paired with keys by NearestKeys and walked instead. CheckText and CheckFile both end in Check.
 */
#include "MapReport.h"

#include "CellDistances.h"
#include "DoorSearch.h"
#include "MapEncoding.h"
#include "MapProblems.h"
#include "PlanSearch.h"
#include "RoomGraph.h"

#include "core/TextFile.h"

#include <array>

namespace {

// "1 key", "3 keys".
std::string Counted(size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Pairs every door of a working order with the unspent key of its letter that is quickest to carry there.
std::vector<KeyUse> NearestKeys(const MapLayout& layout, const std::vector<int>& order)
{
    // Together `opened`, `spent` and `at` hold the player's situation after the doors handled so
    // far, so distances are measured with just the doors that would be open by then.
    std::vector<KeyUse> uses;
    IndexSet opened(static_cast<int>(layout.Doors().size()));
    IndexSet spent(static_cast<int>(layout.Keys().size()));
    int at = layout.Spawn();
    std::array<int, 4> next{};
    for (int door : order) {
        const LetteredItem& target = layout.Doors()[static_cast<size_t>(door)];
        const CellDistances here(layout, opened, at);
        KeyUse best{-1, door};
        int bestCost = 0;
        int bestStand = at;
        for (int key = 0; key < static_cast<int>(layout.Keys().size()); ++key) {
            const LetteredItem& item = layout.Keys()[static_cast<size_t>(key)];
            if (spent.Has(key) || !GameRules::KeyOpensDoor(item.letter, target.letter) ||
                here.To(item.cell) == CellDistances::unreachable) {
                continue;
            }
            // Floods again from the key, because the second leg starts there: the key nearest the
            // player may lie far from the door.
            const CellDistances fromKey(layout, opened, item.cell);
            for (int i = 0, n = layout.Neighbours(target.cell, next); i < n; ++i) {
                const int stand = next[static_cast<size_t>(i)];
                if (fromKey.To(stand) == CellDistances::unreachable) {
                    continue;
                }
                // A key 5 steps away that lies 7 from the door costs 12 and beats one 2 steps away
                // that lies 11 from it, which costs 13.
                const int cost = here.To(item.cell) + fromKey.To(stand);
                // Strictly less, so on a tie the key with the lower index and the side tried first
                // are kept.
                if (best.key < 0 || cost < bestCost) {
                    best.key = key;
                    bestCost = cost;
                    bestStand = stand;
                }
            }
        }
        best.stand = bestStand;
        uses.push_back(best);
        opened.Add(door);
        // Relies on `order` being a working one: if no unspent key of the letter were in reach,
        // `best.key` would still be -1 here.
        spent.Add(best.key);
        at = bestStand;
    }
    return uses;
}

} // namespace

MapReport MapReport::Check(const std::string& name, const MapReadResult& read, const CheckLimits& limits)
{
    MapReport report;
    report.text = read.echo;
    if (!read.ok) {
        report.text += read.error + name + ": not loaded: the game would stop with the message above\n";
        report.status = 1;
        return report;
    }
    // Must be set before Solve, which reads the layout from the report. Held by pointer, the
    // layout keeps its address when the report is moved.
    report.layout = std::make_unique<MapLayout>(read.grid);
    const MapLayout& layout = *report.layout;
    report.text += name + ": " + std::to_string(layout.Width()) + " by " + std::to_string(layout.Height()) + ", " +
                   Counted(layout.Keys().size(), "key") + ", " + Counted(layout.Doors().size(), "door") + "\n";
    for (const std::string& problem : FindMapProblems(layout)) {
        report.text += name + ": problem: " + problem + "\n";
    }
    // Solve cannot run without both: the room graph starts its walk in the spawn's room, and
    // Plan::Walk takes the front of the goal list.
    if (layout.Spawns().empty() || layout.Goals().empty()) {
        report.text += name + ": not solvable: there is no " + (layout.Spawns().empty() ? "spawn (S)" : "goal (G)") +
                       ", so the game stops at start-up\n";
        report.status = 2;
        return report;
    }
    report.Solve(name, limits);
    return report;
}

void MapReport::Solve(const std::string& name, const CheckLimits& limits)
{
    const MapLayout& map = *layout;
    const RoomGraph rooms(map);
    const DoorSearch search(map, rooms, limits.doorStates);
    const DoorSearchResult found = search.Run();
    // Giving up and being unsolvable share status 2; only the wording tells them apart.
    if (found.outcome != DoorSearchResult::Outcome::Solvable) {
        const bool gaveUp = found.outcome == DoorSearchResult::Outcome::GaveUp;
        text += name + (gaveUp ? ": not shown solvable: " : ": not solvable: ") + found.blocker + "\n";
        status = 2;
        return;
    }
    PlanSearch shortest(map, limits.planWork);
    if (std::optional<std::vector<KeyUse>> uses = shortest.Run()) {
        plan = Plan::Walk(map, *uses);
        plan->shortest = true;
    } else {
        // Keys are chosen door by door here, without weighing what a choice costs later, so the
        // plan works but `shortest` stays false and the line below says so.
        plan = Plan::Walk(map, NearestKeys(map, search.DropNeedlessDoors(found.order)));
    }
    text += name + ": solvable in " + Counted(static_cast<size_t>(plan->steps), "step") +
            (plan->shortest ? "" : " (a plan found without the full search; a shorter one may exist)") + "\n";
    text += name + ": plan: " + plan->Text(map) + "\n";
}

MapReport MapReport::CheckText(const std::string& name, const std::string& text, const CheckLimits& limits)
{
    MapReport report = Check(name, ReadMapText(text), limits);
    const std::string problem = EncodingProblem(text);
    // Check has already filled the text, so this line has to be inserted at the front. The status
    // stays as Check set it.
    if (!problem.empty()) {
        report.text.insert(0, name + ": problem: " + problem + "\n");
    }
    return report;
}

MapReport MapReport::CheckFile(const std::string& path, const CheckLimits& limits)
{
    const std::optional<std::string> text = ReadTextFile(path);
    // With no text to examine, the encoding test is skipped and the report is built from what
    // ReadMapFile returns for the path.
    if (!text) {
        return Check(path, ReadMapFile(path), limits);
    }
    return CheckText(path, *text, limits);
}
