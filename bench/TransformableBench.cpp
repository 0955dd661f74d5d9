#include "scene/Transformable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A root with two children holding three children each: 8 descendants, the shape of a carried key
// under the player under the camera eye with their collision boxes.
struct Subtree {
    std::shared_ptr<Transformable> root = std::make_shared<Transformable>(glm::vec3(0, 0, 0.5f));
    std::vector<std::shared_ptr<Transformable>> descendants;

    Subtree()
    {
        for (int branch = 0; branch < 2; ++branch) {
            auto middle = std::make_shared<Transformable>(glm::vec3(float(branch + 1), 0, 0));
            middle->SetParent(root);
            descendants.push_back(middle);
            for (int leaf = 0; leaf < 3; ++leaf) {
                auto end = std::make_shared<Transformable>(glm::vec3(0, float(leaf + 1), 0));
                end->SetParent(middle);
                descendants.push_back(end);
            }
        }
    }
};

// One step of the player's walk: the whole subtree is recomputed.
void BM_TranslateSubtree(benchmark::State& state)
{
    Subtree tree;
    for (auto _ : state) {
        tree.root->Translate({0.001f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(tree.descendants.back()->worldTransform);
    }
}
BENCHMARK(BM_TranslateSubtree);

// One turn step of the camera eye.
void BM_RotateSubtree(benchmark::State& state)
{
    Subtree tree;
    for (auto _ : state) {
        tree.root->Rotate(0.001f, {0.0f, 0.0f, 1.0f});
        benchmark::DoNotOptimize(tree.descendants.back()->worldTransform);
    }
}
BENCHMARK(BM_RotateSubtree);

// Placing a node: the subtree is recomputed twice.
void BM_SetPositionSubtree(benchmark::State& state)
{
    Subtree tree;
    for (auto _ : state) {
        tree.root->SetPosition({1.0f, 2.0f, 0.5f});
        benchmark::DoNotOptimize(tree.descendants.back()->worldTransform);
    }
}
BENCHMARK(BM_SetPositionSubtree);

} // namespace

namespace {

// The four nodes of one level object: its own node and its box's root and two corners, hung as the
// game hangs them. Argument 0 makes them one by one with std::make_shared, 1 in an arena as a level
// build does; every 4096 objects the nodes are dropped and, for the arena, a fresh one is taken.
void BM_MakeObjectNodes(benchmark::State& state)
{
    const bool inArena = state.range(0) == 1;
    std::vector<std::shared_ptr<Transformable>> kept;
    kept.reserve(4096);
    ArenaRef arena(inArena ? Arena::Create() : nullptr);
    const auto make = [&](const glm::vec3& position) {
        return inArena ? MakeTransformable(ArenaAllocator<Transformable>(arena), position)
                       : std::make_shared<Transformable>(position);
    };
    for (auto _ : state) {
        auto node = make(glm::vec3(0.0f));
        auto root = make(glm::vec3(0.0f));
        auto low = make(glm::vec3(-0.5f));
        auto high = make(glm::vec3(0.5f));
        low->SetParent(root);
        high->SetParent(root);
        root->SetParent(node);
        kept.push_back(std::move(node));
        if (kept.size() == kept.capacity()) {
            state.PauseTiming();
            kept.clear();
            arena = ArenaRef(inArena ? Arena::Create() : nullptr);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MakeObjectNodes)->Arg(0)->Arg(1);

} // namespace
