/*
 * Checks the progress bar and the win celebration against frame counts. The Stage fixture gives
 * each test a fresh world, tween engine and container, and Frames moves world and tweens together
 * at 60 frames a second. The celebration tests first register the level templates, since particles
 * are made from them by name, then let the screen spawn on its own timer and read its counter,
 * callback and collider.
 */
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/progress/WinParticle.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/scenes/LevelTemplates.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Stage : ::testing::Test {
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};
    engine::Container container{&world};
    Stage() {
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        container.Bind<engine::World>().FromInstance(world);
    }
    void Frames(int n) { testsupport::StepWithTweens(world, tweens, n); }
};

TEST_F(Stage, TheBarEasesToItsWidthAndASecondChangeStartsWhereTheFirstIs) {
    engine::GameObject& o = world.CreateObject("Bar");
    auto& bar = o.AddComponent<gameplay::BaseProgressBar>();
    bar.SetTweens(&tweens);
    // Outside the range of 1 to 9, so the check after SetRange proves that the setter was called
    // at once.
    float drawn = -1;
    bar.SetWidthSetter([&](float w) { drawn = w; });
    bar.SetRange(1, 9);
    EXPECT_FLOAT_EQ(drawn, 1);
    // In this range the width is 1 + 8 * progress, so 0.5 gives 5, 1 gives 9 and 0 gives 1.
    bar.SetProgress(0.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(bar.CurrentWidth(), 5);
    EXPECT_FLOAT_EQ(drawn, 5);

    bar.SetProgress(1);
    Frames(5);
    const float before = bar.CurrentWidth();
    ASSERT_GT(before, 5);
    bar.SetProgress(0);
    Frames(1);
    EXPECT_LT(bar.CurrentWidth(), before);
    EXPECT_GT(bar.CurrentWidth(), before - 1.5f); // no jump back to an earlier value
    Frames(15);
    EXPECT_FLOAT_EQ(bar.CurrentWidth(), 1);

    bar.SetProgress(std::nanf("")); // a level without places reports nothing sensible
    Frames(20);
    EXPECT_FLOAT_EQ(bar.CurrentWidth(), 1);
    // Progress is held to at most 1: taken as it is, 7 would give a width of 57.
    bar.SetProgress(7);
    Frames(20);
    EXPECT_FLOAT_EQ(bar.CurrentWidth(), 9);
}

TEST_F(Stage, TheCelebrationCallsBackOnceAfterSevenSecondsAndParticlesKeepRising) {
    gameplay::GameplayItemsConfig none;
    gameplay::LevelTemplates::Register(world, none);
    engine::GameObject& cam = world.CreateObject("Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    engine::GameObject& o = world.CreateObject("Win");
    auto& collider = o.AddComponent<engine::BoxCollider>(engine::Vec3{80, 50, 0});
    auto& item = o.AddComponent<engine::UIItem>();
    auto& win = o.AddComponent<gameplay::WinParticlesScreen>();
    win.Inject(container);
    win.SetCollider(&collider);
    win.ParticleSets() = {{"Gameplay/WinParticles/BalloonRed", "Gameplay/WinParticles/BubbleSoap"}};
    win.Initialize(camera);
    EXPECT_FALSE(collider.Enabled());
    (void)item;

    int calls = 0;
    win.Launch([&] { ++calls; });
    EXPECT_TRUE(collider.Enabled()); // the level takes no more touches
    Frames(1);
    EXPECT_EQ(win.Spawned(), 1);
    Frames(18); // 0.3 s
    EXPECT_EQ(win.Spawned(), 2);

    // Popping every particle in sight does not hurry the end.
    for (int i = 0; i < 4; ++i) {
        Frames(60);
        // Searched anew each second, because particles keep being added.
        for (auto* p : world.FindComponents<gameplay::WinParticle>())
            p->UiItem()->SimulateClick();
    }
    // 19 frames ran before the popping and 240 during it, so this runs 159 and stops at frame 418,
    // two short of the 420 that make 7 s. The next three reach 421.
    Frames(7 * 60 - 19 - 240 - 2);
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    const int atEnd = win.Spawned();
    // 7 s hold 23 full steps of 0.3 s, which with the first one makes 24; the bound leaves one for
    // rounding.
    EXPECT_GE(atEnd, 23); // one at once, then one every 0.3 s
    Frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(win.Spawned(), atEnd + 6); // still rising after the callback
    EXPECT_TRUE(collider.Enabled());
}

TEST_F(Stage, APoppedParticleStopsFadesAndNeverReturnsToItsPool) {
    gameplay::GameplayItemsConfig none;
    gameplay::LevelTemplates::Register(world, none);
    engine::Ref<engine::GameObject> made =
        world.Instantiate("Gameplay/WinParticles/BalloonBlue", nullptr, container);
    ASSERT_TRUE(made);
    auto* particle = made->GetComponent<gameplay::WinParticle>();
    ASSERT_TRUE(particle);
    made->GetTransform().SetPosition({0, -3, -12});
    // This tween is started outside the particle, and popping must stop it too: at 13 units in 4
    // s, the 30 frames after the click would otherwise lift the particle well above y.
    tweens.Move(made->GetTransform(), {0, 10, -12}, 4.0);
    Frames(10);
    const float y = made->GetTransform().Position().y;
    particle->UiItem()->SimulateClick();
    Frames(30);
    EXPECT_TRUE(particle->IsPopped());
    EXPECT_FLOAT_EQ(made->GetTransform().Position().y, y);
    EXPECT_FLOAT_EQ(made->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FALSE(made->GetComponent<engine::BoxCollider>()->Enabled());
    // Particle systems are left out of the check; the other renderers have to be fully faded.
    for (auto* r : made->GetComponentsInChildren<engine::Renderer>(true))
        if (!dynamic_cast<engine::ParticleSystem*>(r)) {
            EXPECT_FLOAT_EQ(r->Alpha(), 0);
        }
}

} // namespace

namespace {

// Made again while its particles still rise: the old ones finish their flight without their old pools, and
// the new pools serve on.
TEST_F(Stage, ACelebrationMadeAgainMidFlightLetsTheOldParticlesFinish) {
    gameplay::GameplayItemsConfig none;
    gameplay::LevelTemplates::Register(world, none);
    engine::GameObject& cam = world.CreateObject("Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    engine::GameObject& o = world.CreateObject("Win");
    auto& win = o.AddComponent<gameplay::WinParticlesScreen>();
    win.Inject(container);
    win.ParticleSets() = {{"Gameplay/WinParticles/BalloonRed"}};
    win.Initialize(camera);
    // Neither a callback nor a collider is given in this test, so the screen must run without
    // both.
    win.Launch({});
    Frames(40);
    ASSERT_GE(win.Spawned(), 2);
    win.Initialize(camera);
    Frames(60 * 8); // every old flight ends
    // 8 s at one per 0.3 s make about 26, while only about 3 came before the second Initialize, so
    // passing 20 needs the new pools to keep spawning.
    EXPECT_GT(win.Spawned(), 20);
}

} // namespace
