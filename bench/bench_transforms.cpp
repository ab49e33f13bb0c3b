// World position and matrix of an object at the end of a parent chain, read again and again in a frame (every
// renderer and collider reads its own).
#include "engine/GameObject.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace {

engine::Transform& Chain(engine::World& world, int depth) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        engine::GameObject& o = world.CreateObject("link", parent);
        o.GetTransform().SetLocalPosition({0.1f, 0.2f, 0.3f});
        o.GetTransform().SetLocalRotation(3);
        o.GetTransform().SetLocalScale({1.01f, 0.99f, 1});
        parent = &o.GetTransform();
    }
    return *parent;
}

void BM_Position(benchmark::State& state) {
    engine::World world;
    engine::Transform& leaf = Chain(world, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leaf.Position());
}
BENCHMARK(BM_Position)->Arg(1)->Arg(4)->Arg(16);

void BM_WorldMatrix(benchmark::State& state) {
    engine::World world;
    engine::Transform& leaf = Chain(world, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leaf.WorldMatrix());
}
BENCHMARK(BM_WorldMatrix)->Arg(1)->Arg(16);

// The root moves every time: the whole chain's cache is out of date at each read.
void BM_PositionAfterRootMoves(benchmark::State& state) {
    engine::World world;
    engine::Transform& leaf = Chain(world, static_cast<int>(state.range(0)));
    engine::Transform* root = &leaf;
    while (root->Parent())
        root = root->Parent();
    float x = 0;
    for (auto _ : state) {
        root->SetLocalPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(leaf.Position());
    }
}
BENCHMARK(BM_PositionAfterRootMoves)->Arg(1)->Arg(16);

} // namespace

BENCHMARK_MAIN();
