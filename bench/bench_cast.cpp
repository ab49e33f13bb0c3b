// Casts over 500 colliders in a world that also holds 2,000 other components (renderers, plain behaviours):
// the cost of finding the colliders is part of every cast.
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Objects alternate by index parity, giving 250 circles, 250 boxes, 1,000 sprite renderers and
// 1,000 Idle components.
constexpr int Colliders = 500, Others = 2000;

// Adds no behaviour of its own; it is there to be passed over when colliders are looked for.
class Idle : public engine::Component {};

struct Field {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Vec2 first{}; // where the first collider is, so the casts hit something

    Field() {
        engine::GameObject& cam = world.CreateObject("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        // The fixed seed repeats the same sequence for every Field, so the three benchmarks cast
        // into the same layout.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(-6, 6), y(-3.5f, 3.5f), z(0, 20);
        for (int i = 0; i < Colliders; ++i) {
            engine::GameObject& o = world.CreateObject("item");
            // Braces evaluate their elements left to right, so the x, y and z draws keep a defined
            // order. Plain call arguments would not guarantee that.
            o.GetTransform().SetPosition({x(random), y(random), z(random)});
            if (i == 0) first = o.GetTransform().Position().XY();
            // Item 0 is a circle of radius 0.3 and item 1 a box 0.6 wide, so both shapes span 0.6
            // across.
            if (i % 2)
                o.AddComponent<engine::BoxCollider>(engine::Vec3{0.6f, 0.6f, 0.2f});
            else
                o.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
        }
        for (int i = 0; i < Others; ++i) {
            engine::GameObject& o = world.CreateObject("other");
            o.GetTransform().SetPosition({x(random), y(random), z(random)});
            if (i == 0) first = o.GetTransform().Position().XY();
            if (i % 2)
                o.AddComponent<engine::SpriteRenderer>();
            else
                o.AddComponent<Idle>();
        }
        // One step runs before any cast, which keeps the world's first-step work out of the
        // timings.
        world.Step(1.0 / 60);
    }
};

void BM_DepthRaycast(benchmark::State& state) {
    // Declared before physics, so it is destroyed after it and the world outlives the Physics
    // built on it.
    Field field;
    engine::Physics physics(field.world);
    std::size_t hits = 0;
    for (auto _ : state) {
        // The start at z = -100 lies well outside the 0 to 20 range in which the objects are
        // placed.
        auto found = physics.DepthRaycast({field.first.x, field.first.y, -100}, 1000);
        // Keeps the count from the latest cast; it is reported once, after timing ends.
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_DepthRaycast)->Unit(benchmark::kMicrosecond);

void BM_CameraRaycast(benchmark::State& state) {
    Field field;
    engine::Physics physics(field.world);
    for (auto _ : state) {
        // The world-to-screen conversion sits inside the loop, so its cost is part of each
        // measured cast.
        auto found = physics.Raycast(*field.camera,
                                     field.camera->WorldToScreenPoint({field.first.x, field.first.y, 0}));
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_CameraRaycast)->Unit(benchmark::kMicrosecond);

void BM_SphereCast(benchmark::State& state) {
    Field field;
    engine::Physics physics(field.world);
    for (auto _ : state) {
        // Uses the same start point as the depth ray, with a radius of 0.5 and a distance of 500
        // instead of 1000.
        auto found = physics.SphereCastAll({field.first.x, field.first.y, -100}, 0.5f, 500);
        // Marks the result as used, so the optimiser cannot discard the cast.
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
