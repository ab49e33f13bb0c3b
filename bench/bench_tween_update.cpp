/*
 * Measures the cost of stepping 10,000 running tweens, once on plain floats and once on object
 * transforms. Both cases build their tweens before the timed loop and make them loop without end,
 * so none finishes and the load stays the same in every iteration.
 */
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr int TweenCount = 10000;

// The tweens keep raw pointers into this vector, so it must not be resized while they run.
struct Owner : Trackable {
    std::vector<float> values = std::vector<float>(TweenCount, 0.0f);
};

// 10,000 endless value tweens through a getter and a setter, stepped once a frame.
void BM_TweenUpdateValues(benchmark::State& state) {
    World world;
    TweenEngine tweens(world.GetTime());
    Owner owner;
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &owner.values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 to 1.1 s (i = 8 gives 0.5 + 1 * 0.1 = 0.6), so the tweens do not
        // all turn round on the same frame.
        tweens
            .To(
                owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5 + i % 7 * 0.1)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (auto _ : state) {
        // The tween engine was built on this world's time, so the clock has to advance before
        // Update.
        world.BeginFrame(1.0 / 60.0);
        tweens.Update();
        benchmark::DoNotOptimize(owner.values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_TweenUpdateValues)->Unit(benchmark::kMicrosecond);

// 10,000 objects each moving in world space under a parent, stepped once a frame.
void BM_TweenUpdateMoves(benchmark::State& state) {
    World world;
    TweenEngine tweens(world.GetTime());
    GameObject& root = world.CreateObject("root");
    root.GetTransform().SetLocalPosition({1, 2, 3});
    for (int i = 0; i < TweenCount; ++i) {
        GameObject& o = world.CreateObject("o", &root.GetTransform());
        // For i = 107 the target is x = 7 and the duration 1.0 + 2 * 0.25 = 1.5 s.
        tweens.Move(o.GetTransform(), {static_cast<float>(i % 100), 5, 0}, 1.0 + i % 5 * 0.25)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutBack);
    }
    for (auto _ : state) {
        world.BeginFrame(1.0 / 60.0);
        tweens.Update();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_TweenUpdateMoves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
