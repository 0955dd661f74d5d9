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
