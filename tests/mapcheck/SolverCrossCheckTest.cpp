// The checker's verdicts and plans on many small random maps, against a plain search that tries every
// way of spending every key: the checker's shortcuts (safe doors, useless doors, key counting, dominated
// states) must never change whether a map is solvable, and its plans must be walkable.

#include "MapReport.h"

#include "assets/MapText.h"
#include "support/MapTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// A tiny deterministic random source for the maps.
struct Dice {
    std::uint64_t state;
    int Below(int count)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(count));
    }
};

// A random enclosed map with walls, a spawn, a goal and a few keys and doors of two letters.
std::vector<std::string> RandomRows(Dice& dice, int width, int height)
{
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), 'W'));
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int roll = dice.Below(100);
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = roll < 30   ? 'W'
                                                                   : roll < 48 ? "AB"[dice.Below(2)]
                                                                   : roll < 58 ? "ab"[dice.Below(2)]
                                                                               : '0';
        }
    }
    // The spawn on the left, the goal on the right, so that doors usually stand between them.
    rows[static_cast<size_t>(1 + dice.Below(height - 2))][1] = 'S';
    rows[static_cast<size_t>(1 + dice.Below(height - 2))][static_cast<size_t>(width - 2)] = 'G';
    return rows;
}

// Whether the goal can be reached, by trying every key on every door it can touch, state by state.
bool PlainSolvable(const std::vector<std::string>& rows)
{
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    std::vector<int> doors, keys;
    int spawn = -1;
    for (int cell = 0; cell < width * height; ++cell) {
        const char c = rows[static_cast<size_t>(cell / width)][static_cast<size_t>(cell % width)];
        if (c == 'A' || c == 'B')
            doors.push_back(cell);
        if (c == 'a' || c == 'b')
            keys.push_back(cell);
        if (c == 'S')
            spawn = cell;
    }
    if (spawn < 0)
        return false;
    auto at = [&](int cell) { return rows[static_cast<size_t>(cell / width)][static_cast<size_t>(cell % width)]; };
    std::set<std::pair<unsigned, unsigned>> seen{{0u, 0u}};
    std::queue<std::pair<unsigned, unsigned>> queue;
    queue.push({0u, 0u});
    while (!queue.empty()) {
        const auto [opened, spent] = queue.front();
        queue.pop();
        std::vector<char> reached(static_cast<size_t>(width * height), 0);
        std::vector<int> stack{spawn};
        reached[static_cast<size_t>(spawn)] = 1;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            if (at(cell) == 'G')
                return true;
            for (int next : {cell - 1, cell + 1, cell - width, cell + width}) {
                int door = -1;
                for (size_t d = 0; d < doors.size(); ++d)
                    door = doors[d] == next ? static_cast<int>(d) : door;
                const bool blocked = at(next) == 'W' || (door >= 0 && !(opened >> door & 1u));
                if (!blocked && !reached[static_cast<size_t>(next)]) {
                    reached[static_cast<size_t>(next)] = 1;
                    stack.push_back(next);
                }
            }
        }
        for (size_t k = 0; k < keys.size(); ++k) {
            if ((spent >> k & 1u) || !reached[static_cast<size_t>(keys[k])])
                continue;
            for (size_t d = 0; d < doors.size(); ++d) {
                const int cell = doors[d];
                const bool touched = reached[static_cast<size_t>(cell - 1)] || reached[static_cast<size_t>(cell + 1)] ||
                                     reached[static_cast<size_t>(cell - width)] ||
                                     reached[static_cast<size_t>(cell + width)];
                if ((opened >> d & 1u) || !touched || at(cell) != at(keys[k]) - 'a' + 'A')
                    continue;
                const std::pair<unsigned, unsigned> next{opened | 1u << d, spent | 1u << k};
                if (seen.insert(next).second)
                    queue.push(next);
            }
        }
    }
    return false;
}

// Checks that the route of a plan starts at the spawn, ends on a goal, moves one side at a time, never
// stands in a wall, and passes only doors the plan opens.
void ExpectWalkable(const MapReport& report)
{
    const MapLayout& layout = *report.layout;
    const Plan& plan = *report.plan;
    ASSERT_FALSE(plan.route.empty());
    EXPECT_EQ(plan.route.front(), layout.Spawn());
    EXPECT_EQ(layout.Character(plan.route.back()), 'G');
    EXPECT_EQ(plan.steps + 1, static_cast<int>(plan.route.size()));
    for (size_t i = 1; i < plan.route.size(); ++i) {
        const int a = plan.route[i - 1];
        const int b = plan.route[i];
        EXPECT_EQ(std::abs(layout.Column(a) - layout.Column(b)) + std::abs(layout.Row(a) - layout.Row(b)), 1);
        EXPECT_NE(layout.Kind(b), WalkCell::Wall);
        if (layout.Kind(b) == WalkCell::Door) {
            const bool opens = std::any_of(plan.actions.begin(), plan.actions.end(), [&](const PlanAction& action) {
                return action.kind == PlanAction::Kind::Open && action.cell == b;
            });
            EXPECT_TRUE(opens) << layout.Where(b);
        }
    }
}

TEST(SolverCrossCheckTest, VerdictsMatchAPlainSearchOnRandomMaps)
{
    Dice dice{12345};
    int solvable = 0;
    int withKeys = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::vector<std::string> rows = RandomRows(dice, 7 + dice.Below(3), 5 + dice.Below(3));
        const std::string text = MapTextOfRows(rows);
        const MapReadResult read = ReadMapText(text);
        const MapReport exact = MapReport::Check("map", read);
        const bool expected = PlainSolvable(rows);
        ASSERT_EQ(exact.status == 0, expected) << text << exact.text;
        if (!expected)
            continue;
        ++solvable;
        ExpectWalkable(exact);
        withKeys += exact.plan->Text(*exact.layout).find("open") != std::string::npos;
        const MapReport plain = MapReport::Check("map", read, CheckLimits{50000, 0});
        ASSERT_EQ(plain.status, 0) << text;
        ExpectWalkable(plain);
        EXPECT_LE(exact.plan->steps, plain.plan->steps) << text;
    }
    // Enough of the maps must be solvable, and need keys, for the comparison to mean something.
    EXPECT_GT(solvable, 300);
    EXPECT_GT(withKeys, 100);
}

} // namespace
