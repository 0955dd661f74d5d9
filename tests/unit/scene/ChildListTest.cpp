#include "scene/ChildList.h"

#include "scene/Transformable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Node = std::shared_ptr<Transformable>;

struct Step {
    bool insert;   // insert, else erase
    int node;      // index into the fixture's nodes
    bool changes;  // whether the list changes
};

struct ListCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<int> left;  // the nodes still listed afterwards
};

class ChildListSteps : public testing::TestWithParam<ListCase> {};

// Inserts and erases on both sides of the inline room: identity decides membership, nothing is listed
// twice, growing keeps every child, and a child the list alone owned is released when erased.
TEST_P(ChildListSteps, ListsEachChildOnceAndReleasesWhatItErases)
{
    const ListCase& c = GetParam();
    std::vector<std::weak_ptr<Transformable>> watched;
    ChildList list;
    {
        std::vector<Node> nodes;
        for (int index = 0; index < 6; ++index) {
            nodes.push_back(std::make_shared<Transformable>());
            watched.push_back(nodes.back());
        }
        for (const Step& step : c.steps) {
            if (step.insert) {
                EXPECT_EQ(list.insert(nodes[step.node]), step.changes) << c.name << ", insert " << step.node;
            } else {
                EXPECT_EQ(list.erase(nodes[step.node]), step.changes ? 1u : 0u) << c.name << ", erase " << step.node;
            }
        }
    }
    ASSERT_EQ(list.size(), c.left.size()) << c.name;
    for (int index = 0; index < 6; ++index) {
        const bool listed = std::find(c.left.begin(), c.left.end(), index) != c.left.end();
        EXPECT_EQ(!watched[index].expired(), listed) << c.name << ", node " << index;
        EXPECT_EQ(list.contains(watched[index].lock()), listed) << c.name << ", node " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ChildListSteps,
    testing::Values(ListCase{"a duplicate is refused", {{true, 0, true}, {true, 0, false}}, {0}},
                    ListCase{"grows past the inline room",
                             {{true, 0, true}, {true, 1, true}, {true, 2, true}, {true, 3, true}, {true, 4, true},
                              {true, 2, false}},
                             {0, 1, 2, 3, 4}},
                    ListCase{"erases the first, the last and a stranger",
                             {{true, 0, true}, {true, 1, true}, {true, 2, true}, {false, 0, true}, {false, 2, true},
                              {false, 5, false}},
                             {1}},
                    ListCase{"erased down to empty, then filled again",
                             {{true, 3, true}, {true, 4, true}, {true, 5, true}, {false, 4, true}, {false, 3, true},
                              {false, 5, true}, {true, 1, true}, {true, 5, true}, {true, 0, true}},
                             {0, 1, 5}}),
    [](const testing::TestParamInfo<ListCase>& info) { return "Case" + std::to_string(info.index); });

// An empty reference is listed once at most, like any other identity, and erased by an empty reference.
TEST(ChildList, HoldsAndErasesOneEmptyReference)
{
    ChildList list;
    const Node node = std::make_shared<Transformable>();
    list.insert(node);
    EXPECT_TRUE(list.insert(nullptr));
    EXPECT_FALSE(list.insert(nullptr));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.erase(nullptr), 1u);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.contains(node));
}

} // namespace
