/*
 * Checks the fruit slicing game part by part and then as a whole. Fruits builds a world in which
 * fruits come from the launcher's pool and report a cut to whichever IFruitSlicingController they
 * were initialized with. Most tests pass a plain counter for that role; the last one passes the
 * real demo controller, which drives the launcher and ends the game. Standing puts an unmoving
 * fruit at a chosen spot, so that cuts do not depend on the timing of a flight.
 */
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/minigames/FruitSlicingBaseFruit.h"
#include "gameplay/minigames/FruitSlicingDemoController.h"
#include "gameplay/minigames/FruitSlicingFruitLauncher.h"
#include "gameplay/minigames/FruitSlicingSwypeController.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace gameplay;
using engine::Vec3;

// Counts cuts.
struct CutCounter : IFruitSlicingController {
    int cuts = 0;
    void FruitCutted() override { ++cuts; }
};

// A world with one fruit template (a collider of radius 0.5 and two halves), the way points of a 12-unit
// wide play area, a launcher, a swipe controller and a camera; frames run with tweens on the virtual step.
struct Fruits {
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};
    engine::Container container{&world};
    engine::Camera* camera = nullptr;
    FruitSlicingFruitLauncher* launcher = nullptr;
    FruitSlicingSwypeController* swype = nullptr;
    FruitSlicingFruitLauncher::Waypoints wp;

    Fruits() {
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        // The tween engine must be bound before a fruit is made, because the template resolves it
        // from the container each time.
        world.RegisterTemplate("Test/Fruit", [](engine::World& w, engine::Transform* parent,
                                                engine::Container& c) -> engine::GameObject& {
            engine::GameObject& o = w.CreateObject("Fruit", parent);
            engine::GameObject& left = w.CreateObject("Left", &o.GetTransform());
            left.GetTransform().SetLocalPosition({-0.2f, 0, 0});
            engine::GameObject& right = w.CreateObject("Right", &o.GetTransform());
            right.GetTransform().SetLocalPosition({0.2f, 0, 0});
            auto& collider = o.AddComponent<engine::CircleCollider>(0.5f);
            auto& fruit = o.AddComponent<FruitSlicingBaseFruit>();
            fruit.SetTweens(&c.Resolve<engine::TweenEngine>());
            fruit.SetParts(&left.GetTransform(), &right.GetTransform(), nullptr);
            fruit.SetCollider(&collider);
            return o;
        });
        engine::GameObject& cam = world.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        auto point = [this](const char* name, Vec3 at) {
            engine::GameObject& o = world.CreateObject(name);
            o.GetTransform().SetPosition(at);
            return &o.GetTransform();
        };
        // The order must follow the fields of Waypoints. Left and right at -6 and 6 bound where
        // halves may land, and End at -8 is the height they fall to.
        wp = {point("L", {-6, 0, 0}), point("R", {6, 0, 0}), point("Start", {0, -7, 0}),
              point("End", {0, -8, 0}), point("Top", {0, 3, 0}), point("Bottom", {0, 0, 0})};
        launcher = &world.CreateObject("Launcher").AddComponent<FruitSlicingFruitLauncher>();
        launcher->SetContainer(&container);
        launcher->SetWaypoints(wp);
        launcher->SetFruitTemplates({"Test/Fruit"});
        swype = &world.CreateObject("Swype").AddComponent<FruitSlicingSwypeController>();
        swype->Initialize(camera);
        Seconds(0.05);
    }
    void Seconds(double s) { testsupport::StepWithTweens(world, tweens, static_cast<int>(s * 60 + 0.5)); }
    // Only for use once the launcher has a pool, so after its Initialize: front on an empty list
    // is undefined.
    FruitSlicingBaseFruit::Pool& Pool() { return *launcher->Pools().front(); }
    // A fruit from the pool, standing at `at` (launched with a long delay, so it waits there).
    FruitSlicingBaseFruit& Standing(IFruitSlicingController& game, Vec3 at) {
        FruitSlicingBaseFruit* fruit = Pool().GetObjectFromPool();
        fruit->Initialize(&game, &Pool(), wp.left, wp.right);
        // All three points are the same, so the fruit would stay put even without the delay, and
        // the delay keeps it from going back to the pool during a test. It bypasses the launcher,
        // so Launched does not count it.
        fruit->Launch({at, at, at}, wp.cuttedEnd->Position(), nullptr, 1000);
        return *fruit;
    }
};

} // namespace

TEST(FruitSlicing, ASwipeIsSampledEveryHalfUnitAndCutsAFruitOnce) {
    Fruits f;
    CutCounter game;
    f.launcher->Initialize(&game, nullptr);
    FruitSlicingBaseFruit& fruit = f.Standing(game, {1, 0, 0});

    // Two units in one frame: four casts, and the fruit between the ends is cut.
    f.swype->ProcessSwype({-2, 0, -10}); // the first point of the finger
    // 2 units at one cast per 0.5 give 4. The fruit at x = 1 with radius 0.5 begins at 0.5, so
    // this stroke, which ends at 0, misses it.
    f.swype->ProcessSwype({0, 0, -10});
    EXPECT_EQ(f.swype->LastCasts(), 4);
    EXPECT_EQ(game.cuts, 0);
    f.swype->ProcessSwype({2, 0, -10});
    EXPECT_EQ(game.cuts, 1);
    EXPECT_TRUE(fruit.IsCut());
    EXPECT_FALSE(fruit.GetCollider()->Enabled());
    // A second swipe through it in the same frame, or a press on it, does not cut it again.
    f.swype->ProcessSwype({0, 0, -10});
    // This goes straight to the fruit without a cast, so the disabled collider does not help; the
    // fruit itself must remember that it is cut.
    fruit.PopFruit();
    EXPECT_EQ(game.cuts, 1);

    // A point that is not a number is skipped; the next good one casts from where the finger was.
    f.swype->ProcessSwype({std::numeric_limits<float>::quiet_NaN(), 0, -10});
    EXPECT_EQ(f.swype->LastCasts(), 0);
    f.swype->ProcessSwype({std::numeric_limits<float>::infinity(), 0, -10});
    EXPECT_EQ(f.swype->LastCasts(), 0);
    // From the last good point, 0, to -1 is one unit, hence 2 casts. Had either bad point been
    // stored, the distance would not be finite.
    f.swype->ProcessSwype({-1, 0, -10});
    EXPECT_EQ(f.swype->LastCasts(), 2);
}

TEST(FruitSlicing, AnUncutFruitReturnsToItsPoolAfterItsFlightAndItsDelay) {
    Fruits f;
    CutCounter game;
    f.launcher->Initialize(&game, nullptr);
    ASSERT_EQ(f.launcher->Pools().size(), 1u);
    // Active and free together must equal the capacity, here and after the second throw, so no
    // fruit is lost or added.
    EXPECT_EQ(f.Pool().ActiveObjectsCount() + f.Pool().FreeToUseObjectsCount(), std::size_t{FruitSlicingFruitLauncher::PoolCapacity});
    // The 4 s flight and this 0.5 s delay end at 4.5 s, and the two checks below stand at 4.4 s
    // and 4.6 s.
    f.launcher->LauchFruit(0.5f);
    EXPECT_EQ(f.Pool().ActiveObjectsCount(), 1u);
    f.Seconds(4.4);
    EXPECT_EQ(f.Pool().ActiveObjectsCount(), 1u) << "still flying at 4.4 s";
    f.Seconds(0.2);
    EXPECT_EQ(f.Pool().ActiveObjectsCount(), 0u) << "back after 4 s plus its 0.5 s delay";
    f.launcher->LauchFruit();
    EXPECT_EQ(f.Pool().ActiveObjectsCount(), 1u) << "and thrown again";
    EXPECT_EQ(f.Pool().ActiveObjectsCount() + f.Pool().FreeToUseObjectsCount(), std::size_t{FruitSlicingFruitLauncher::PoolCapacity});
}

TEST(FruitSlicing, HalvesLandBetweenTheBordersEvenNearOne) {
    // At 5.95 the right half, offset by 0.2, already starts at 6.15, beyond the border at 6, and
    // has to be brought back inside.
    for (float x : {-5.5f, 0.0f, 5.5f, 5.95f}) {
        SCOPED_TRACE(x);
        Fruits f;
        CutCounter game;
        f.launcher->Initialize(&game, nullptr);
        FruitSlicingBaseFruit& fruit = f.Standing(game, {x, 0, 0});
        fruit.PopFruit();
        const engine::Vec2 ends = fruit.HalfEnds();
        EXPECT_GE(ends.x, -6);
        EXPECT_LE(ends.y, 6);
        EXPECT_LE(ends.x, ends.y);
        f.Seconds(2.5);
        EXPECT_NEAR(fruit.Right()->Position().y, -8, 1e-3);
        EXPECT_NEAR(fruit.Left()->Position().y, -8, 1e-3);
        // Min and max make the check independent of which half ends on which side.
        EXPECT_GE(std::min(fruit.Left()->Position().x, fruit.Right()->Position().x), -6.001f);
        EXPECT_LE(std::max(fruit.Left()->Position().x, fruit.Right()->Position().x), 6.001f);
        EXPECT_EQ(f.Pool().ActiveObjectsCount(), 1u) << "a cut fruit stays where its halves end";
    }
}

TEST(FruitSlicing, WithoutTemplatesNothingIsLaunchedAndALineSaysSo) {
    testsupport::LogCapture log;
    Fruits f;
    // Replaces the template set by the fixture, and must come before Initialize, which then finds
    // none and logs it. Pool cannot be used in this test.
    f.launcher->SetFruitTemplates({});
    CutCounter game;
    f.launcher->Initialize(&game, nullptr);
    EXPECT_TRUE(log.Contains("no fruit templates"));
    f.launcher->StartLaucher(0);
    f.Seconds(4);
    EXPECT_EQ(f.launcher->Launched(), 0);
}

TEST(FruitSlicing, TheTenthCutEndsTheGameWhileAirborneFruitsFinish) {
    Fruits f;
    auto& game = f.world.CreateObject("Game").AddComponent<FruitSlicingDemoController>();
    game.SetMainCamera(f.camera);
    game.SetLauncher(f.launcher);
    game.SetSwypeController(f.swype);
    int ended = 0;
    game.OnEndGame.Subscribe(game, [&] { ++ended; });
    // The controller has its parts and its subscriber before these three frames run; within them
    // it reaches the start state and has the launcher going.
    f.Seconds(0.05);
    ASSERT_EQ(game.CurrentGameState(), GameState::start);
    EXPECT_TRUE(f.launcher->IsLaunching());
    f.Seconds(0.6);
    EXPECT_EQ(f.launcher->Launched(), 1) << "the first fruit after 0.5 s";

    // No frame runs in this loop, so the launcher's own rhythm adds nothing: one fruit before it
    // and one per cut make 10. The standing fruits sit from x = -4 to 4, inside the borders.
    for (int cut = 1; cut <= 9; ++cut) {
        FruitSlicingBaseFruit& fruit = f.Standing(game, {static_cast<float>(cut) - 5, 0, 0});
        fruit.PopFruit();
        EXPECT_EQ(game.Cuts(), cut);
        EXPECT_TRUE(f.launcher->IsLaunching()) << "the rhythm starts over";
    }
    EXPECT_EQ(f.launcher->Launched(), 10) << "a fruit thrown after each cut";
    // The one thrown after the last cut leaves a second later.
    f.Seconds(1.1);
    FruitSlicingBaseFruit* airborne = nullptr;
    // Looks for a fruit that has risen above the start height of -7. Cut fruits stay active where
    // their halves end, so they have to be ruled out as well.
    for (auto* fruit : f.world.FindComponents<FruitSlicingBaseFruit>())
        if (fruit->Owner().ActiveInHierarchy() && !fruit->IsCut() && fruit->GetTransform().Position().y > -7)
            airborne = fruit;
    ASSERT_NE(airborne, nullptr);

    f.Standing(game, {4.5f, 0, 0}).PopFruit();
    EXPECT_EQ(game.Cuts(), 10);
    EXPECT_EQ(game.CurrentGameState(), GameState::end);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.launcher->IsLaunching());
    EXPECT_TRUE(f.swype->Stopped());
    const int atEnd = f.launcher->Launched();
    const float y = airborne->GetTransform().Position().y;
    f.Seconds(0.5);
    EXPECT_NE(airborne->GetTransform().Position().y, y) << "a fruit in the air finishes its flight";
    // Longer than a whole 4 s flight, so a throw still pending from before the end would show up
    // in the count.
    f.Seconds(5);
    EXPECT_EQ(f.launcher->Launched(), atEnd);
    // A press on a fruit after the end still cuts it, but nothing starts again.
    f.Standing(game, {0, 0, 0}).PopFruit();
    EXPECT_EQ(game.Cuts(), 10);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.launcher->IsLaunching());
}
