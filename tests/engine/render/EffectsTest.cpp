/*
 * Runs particle systems, lines and trails in a small world and checks them by state and by drawn
 * pixels. The particle tests mostly set up the settings first, then advance time either through
 * whole world steps or by calling Simulate on the system directly, and read back counts, flags and
 * bounds. The drawing tests need a camera before Draw and then sample single pixels: the world
 * origin lands on pixel (100, 50) and one unit spans 100 pixels.
 */
#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Step counts below convert to seconds through this: 30 steps are 0.5 s, 60 are 1 s.
constexpr double Frame = 1.0 / 60.0;

struct ParticleFixture : ::testing::Test {
    World world;
    // Built from world, so it must stay declared after it; members are initialised in declaration
    // order.
    ParticleSystem& system = world.CreateObject("fx").AddComponent<ParticleSystem>();

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(Frame);
    }
};

} // namespace

TEST_F(ParticleFixture, BurstLivesItsLifetimeThenTheSystemStopsPlaying) {
    auto& s = system.GetSettings();
    s.looping = false;
    s.duration = 1;
    s.rateOverTime = 0;
    s.bursts = {{0, 10}};
    s.startLifetime = {0.5f, 0.5f};
    EXPECT_FALSE(system.IsPlaying()) << "plays on awake from its first update";
    Steps(1);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 10);
    // 32 steps in all, 0.53 s: just past the 0.5 s lifetime but well inside the 1 s cycle.
    Steps(31);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "the cycle is not over yet";
    // 62 steps make 1.03 s, so the cycle that does not loop has ended, and with no particles left
    // the system is no longer alive either.
    Steps(30);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleFixture, ACopyKeepsTheSettingsAndStartsWithoutParticles) {
    auto& s = system.GetSettings();
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.bursts = {{0, 7}};
    s.startLifetime = {2, 2};
    system.SetSortingOrder(12);
    system.Play();
    Steps(1);
    ASSERT_EQ(system.ParticleCount(), 7);
    // Copied while the original is playing with 7 live particles, so a copy that took over running
    // state as well as settings would show up in the counts below.
    Ref<GameObject> copy = world.Instantiate(system.Owner());
    ASSERT_TRUE(copy);
    auto* fx = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->SortingOrder(), 12);
    EXPECT_EQ(fx->ParticleCount(), 0);
    Steps(1);
    EXPECT_EQ(fx->ParticleCount(), 0) << "it does not play on awake either";
    fx->Play();
    Steps(1);
    EXPECT_EQ(fx->ParticleCount(), 7);
}

TEST_F(ParticleFixture, RateAndLoopingBurstsEmitEveryCycle) {
    auto& s = system.GetSettings();
    s.duration = 0.5f;
    s.rateOverTime = 12;
    s.bursts = {{0, 3}};
    s.startLifetime = {5, 5};
    // The bursts fall at 0 s and 0.5 s, and 12 per second over 0.667 s gives 8. The 5 s lifetime
    // keeps any from expiring before the count.
    Steps(40); // 0.667 s: two cycles begun, 8 by rate
    EXPECT_NEAR(system.ParticleCount(), 2 * 3 + 8, 1);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleFixture, StopEndsEmissionAndClearDropsParticles) {
    auto& s = system.GetSettings();
    s.rateOverTime = 60;
    s.startLifetime = {0.5f, 0.5f};
    s.maxParticles = 20;
    // Half a second at 60 per second would emit about 30, enough to run into the limit of 20.
    Steps(30);
    EXPECT_EQ(system.ParticleCount(), 20) << "capped";
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive()) << "living particles finish their lives";
    const int before = system.ParticleCount();
    Steps(1);
    EXPECT_LE(system.ParticleCount(), before);
    Steps(40);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    Steps(10);
    EXPECT_GT(system.ParticleCount(), 0);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "clearing does not stop";
    // Emission goes on after Clear, so there are particles again for Stop(true) to drop at once,
    // unlike the plain Stop above.
    Steps(10);
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleFixture, ParticlesMoveWithSpeedAndFallWithGravity) {
    auto& s = system.GetSettings();
    s.playOnAwake = false;
    s.direction = 0;
    s.spread = 0;
    s.startSpeed = {1, 1};
    s.startLifetime = {10, 10};
    system.GetTransform().SetPosition({2, 1, 0});
    // A single particle makes the bounds follow its position: from x = 2 at speed 1, half a second
    // brings it to 2.5.
    system.Emit(1);
    system.Simulate(0.5);
    EXPECT_NEAR(system.Bounds().x, 2.5f, 1e-4);
    EXPECT_NEAR(system.Bounds().y, 1, 1e-4);
    system.GetTransform().SetPosition({0, 0, 0});
    system.Simulate(0.5);
    EXPECT_NEAR(system.Bounds().x, 3, 1e-4) << "world space: the emitter moving does not drag them";

    system.Clear();
    s.direction = 90;
    s.startSpeed = {2, 2};
    s.gravity = {0, -4};
    system.Emit(1);
    float highest = 0;
    // 1.5 s of flight: the peak comes at 2 / 4 = 0.5 s, the start height is passed again at 1 s,
    // and the particle ends near 2 * 1.5 - 2 * 1.5^2 = -1.5.
    for (int i = 0; i < 90; ++i) {
        system.Simulate(Frame);
        highest = std::max(highest, system.Bounds().y);
    }
    EXPECT_NEAR(highest, 0.5f, 0.05f) << "v^2 / 2g";
    EXPECT_LT(system.Bounds().y, 0);
}

TEST_F(RenderFixture, ParticleColourAndSizeFollowTheirLife) {
    MakeCamera();
    auto& fx = world.CreateObject("fx").AddComponent<ParticleSystem>();
    auto& s = fx.GetSettings();
    s.playOnAwake = false;
    s.startSpeed = {0, 0};
    s.startSize = {0.4f, 0.4f};
    s.startLifetime = {1, 1};
    s.colorOverLifetime = {{0, Color::White()}, {1, Color(1, 0, 0)}};
    s.sizeOverLifetime = {{0, 1}, {1, 0}};
    fx.Emit(1);
    fx.Simulate(0.5); // half-way: 20 pixels across, (1, 0.5, 0.5)
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), {255, 128, 128, 255})) << Show(Pixel(100, 50));
    EXPECT_TRUE(Near(Pixel(105, 50), {255, 128, 128, 255}));
    // Half of 0.4 units reaches 10 pixels either side of the centre. At its full starting size it
    // would reach 20 and cover this pixel, so black here proves the shrinking.
    EXPECT_TRUE(Near(Pixel(113, 50), Black));
}

TEST_F(RenderFixture, LineRunsThroughItsPointsInLocalOrWorldSpace) {
    MakeCamera();
    auto& line = world.CreateObject("line").AddComponent<LineRenderer>();
    line.SetPosition(0, {-0.5f, 0, 0});
    line.SetPosition(1, {0.5f, 0, 0});
    line.SetWidth(0.1f);
    line.SetColors(Color(1, 0, 0), Color(1, 0, 0));
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Red));
    // A width of 0.1 is 5 pixels either side of row 50, so row 53 is inside and row 58 outside;
    // the ends lie at columns 50 and 150.
    EXPECT_TRUE(Near(Pixel(60, 53), Red));
    EXPECT_TRUE(Near(Pixel(100, 58), Black));
    EXPECT_TRUE(Near(Pixel(40, 50), Black));

    line.GetTransform().SetLocalRotation(90);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 10), Red)) << "turned with its object";
    EXPECT_TRUE(Near(Pixel(60, 50), Black));

    // The object is still turned by 90 degrees, but the points now count as world positions, so
    // the line lies flat again.
    line.SetUseWorldSpace(true);
    Draw();
    EXPECT_TRUE(Near(Pixel(60, 50), Red));

    line.SetPosition(1, {-0.5f, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black)) << "both points together: nothing to see";
}

TEST_F(RenderFixture, TrailFollowsTheObjectAndFadesOut) {
    MakeCamera();
    auto& trail = world.CreateObject("trail").AddComponent<TrailRenderer>();
    trail.SetTrailTime(0.5f);
    trail.SetMinVertexDistance(0.05f);
    trail.SetWidth(0.1f, 0.1f);
    trail.SetColors(Color(0, 1, 0), Color(0, 1, 0));
    Transform& t = trail.GetTransform();
    for (int i = 0; i <= 10; ++i) {
        // Steps of 0.1 exceed the minimum vertex distance of 0.05, so each of the 11 positions
        // leaves its own point.
        t.SetPosition({-0.5f + 0.1f * static_cast<float>(i), 0, 0});
        world.Step(Frame);
    }
    EXPECT_EQ(trail.PointCount(), 11);
    Draw();
    EXPECT_TRUE(Near(Pixel(70, 50), Green)) << Show(Pixel(70, 50));
    EXPECT_TRUE(Near(Pixel(100, 60), Black));

    // 40 steps are 0.67 s, longer than the trail time of 0.5 s.
    for (int i = 0; i < 40; ++i) world.Step(Frame);
    EXPECT_EQ(trail.PointCount(), 1) << "the old points expired; the resting head remains";

    trail.SetEmitting(false);
    // Moved while not emitting: the jump adds no point, and the head left from before now expires
    // too.
    t.SetPosition({0.5f, 0, 0});
    for (int i = 0; i < 40; ++i) world.Step(Frame);
    EXPECT_EQ(trail.PointCount(), 0);

    trail.SetEmitting(true);
    world.Step(Frame);
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}
