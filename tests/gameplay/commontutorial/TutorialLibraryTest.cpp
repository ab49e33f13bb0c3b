/*
 * Plays tutorial hints through simulated frames and checks which hint shows, when the timers run,
 * and what the tap, drag and swipe tutors do on screen. Each test starts from a fresh Library,
 * where the controller, the popups, the shadow and the tap tutor are already wired together. It
 * adds hinted objects with Object, moves time on with Seconds, and steers the run by setting flags
 * or raising the action event. The drag and swipe tests hand the controller a tutor of their own
 * before they create the hint.
 */
#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/Container.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/commontutorial/DragAndDropObject.h"
#include "gameplay/commontutorial/DragAndDropTutor.h"
#include "gameplay/commontutorial/ITutorialObject.h"
#include "gameplay/commontutorial/SwypeTutor.h"
#include "gameplay/commontutorial/SwypeTutorialObject.h"
#include "gameplay/commontutorial/Shadow.h"
#include "gameplay/commontutorial/TapTutor.h"
#include "gameplay/commontutorial/TapTutorialObject.h"
#include "gameplay/commontutorial/TutorialController.h"
#include "gameplay/commontutorial/VoiceTutorialObject.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

namespace {

using namespace gameplay::common_tutorial;

// An object a hint can be about: available while told so, acted on when told so.
class Hinted : public engine::Component, public ITutorialObject {
public:
    bool available = true;
    engine::Event<> acted;
    engine::Event<>& OnTutorAction() override { return acted; }
    bool IsAvailable() const override { return available; }
    // The interface asks a const object for a mutable transform, so the const is cast away; the
    // world creates these components as non-const, which makes the cast legal.
    engine::Transform* TutorialTarget() const override { return &const_cast<Hinted*>(this)->GetTransform(); }
};

// Popups open or not, as the controller asks.
class Popups : public core::PopupManager {
public:
    bool open = false;
    bool IsAnyPopupsOpened() const override { return open; }
};

struct Library {
    // Declared before the tweens, which take their clock from the world: members are built in this
    // order and destroyed in reverse.
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};
    // The pointers from here on are borrowed. The components belong to the world, so they are good
    // only while this Library lives.
    TutorialController* controller = nullptr;
    Popups* popups = nullptr;
    Shadow* shadow = nullptr;
    engine::BoxCollider* shadowCollider = nullptr;
    engine::SpriteRenderer* shadowSprite = nullptr;
    TapTutor* tap = nullptr;
    engine::SpriteRenderer* hand = nullptr;

    Library() {
        popups = &world.CreateObject("Popups").AddComponent<Popups>();
        controller = &world.CreateObject("TutorialController").AddComponent<TutorialController>();
        controller->SetPopupManager(popups);
        engine::GameObject& s = world.CreateObject("Shadow", &controller->GetTransform());
        shadowSprite = &s.AddComponent<engine::SpriteRenderer>();
        // The sprite starts invisible and the collider starts off, so a test that later finds
        // either one on knows that showing the shadow did it.
        shadowSprite->SetAlpha(0);
        shadowCollider = &s.AddComponent<engine::BoxCollider>(engine::Vec3{20, 20, 0});
        shadowCollider->SetEnabled(false);
        shadow = &s.AddComponent<Shadow>();
        shadow->SetTweens(&tweens);
        shadow->SetSprite(shadowSprite);
        shadow->SetCollider(shadowCollider);
        controller->SetShadow(shadow);
        engine::GameObject& t = world.CreateObject("TapTutor", &controller->GetTransform());
        engine::GameObject& visual = world.CreateObject("Visual", &t.GetTransform());
        hand = &visual.AddComponent<engine::SpriteRenderer>();
        hand->SetAlpha(0);
        tap = &t.AddComponent<TapTutor>();
        tap->SetTweens(&tweens);
        tap->SetVisualRoot(&visual);
        tap->SetSprites({hand});
        controller->SetTapTutor(tap);
    }
    // Puts the hinted object and its hint on one game object. Hints register in the order of these
    // calls, which the order test relies on. Destroying the object leaves both returned pointers
    // dangling.
    template <class T = VoiceTutorialObject> std::pair<Hinted*, T*> Object(const char* name, float delay) {
        engine::GameObject& o = world.CreateObject(name);
        auto& hinted = o.AddComponent<Hinted>();
        auto& hint = o.AddComponent<T>();
        hint.SetController(controller);
        hint.SetShowDelayTime(delay);
        return {&hinted, &hint};
    }
    // Turns seconds into whole frames at 60 a second. Adding 0.5 before the cut rounds to the
    // nearest frame: 1.2 s gives 72.5, cut to 72, and a product just under a whole number loses no
    // frame.
    void Seconds(double s) { testsupport::StepWithTweens(world, tweens, static_cast<int>(s * 60 + 0.5)); }
};

} // namespace

// Covers the choice among several hints: being due comes first, then the order of registration,
// and availability can rule a hint out.
TEST(TutorialLibrary, TheFirstDueObjectInRegistrationOrderShows) {
    Library l;
    // A registers first but needs 3 s, so at 1.2 s it must not win over B and C, which need 1 s.
    auto [a, hintA] = l.Object("A", 3);
    auto [b, hintB] = l.Object("B", 1);
    auto [c, hintC] = l.Object("C", 1);
    l.Seconds(1.2);
    EXPECT_EQ(l.controller->CurrentTutorialObject(), hintB) << "B registered before C, both due";
    EXPECT_TRUE(hintB->IsShowed());
    EXPECT_FALSE(hintC->IsShowed());
    // The clock now stands at 3.7 s, past A's delay of 3 s as well, and B still has to keep its
    // place.
    l.Seconds(2.5);
    EXPECT_EQ(l.controller->CurrentTutorialObject(), hintB) << "a shown hint stays until an action";

    // The child acts: the hint hides and every object waits again from 0.
    b->acted.Raise();
    // No frame runs between the action and these checks, so the hint has to be cleared inside the
    // event itself.
    EXPECT_EQ(l.controller->CurrentTutorialObject(), nullptr);
    EXPECT_FALSE(hintB->IsShowed());
    for (auto* hint : {hintA, hintB, hintC})
        EXPECT_EQ(hint->Timer(), 0);
    // An unavailable object does not count.
    b->available = false;
    // All timers restarted at 0, so after 1.2 s A is still short of its 3 s and B is unavailable,
    // which leaves C.
    l.Seconds(1.2);
    EXPECT_EQ(l.controller->CurrentTutorialObject(), hintC);
}

TEST(TutorialLibrary, TimersStandStillWhilePopupsAreOpenAndWhileOff) {
    Library l;
    auto [a, hint] = l.Object("A", 2);
    l.Seconds(1);
    const float before = hint->Timer();
    EXPECT_GT(before, 0.9f);
    // Five seconds with a popup open is well over the 2 s delay, so a timer that kept running
    // would show the hint.
    l.popups->open = true;
    l.Seconds(5);
    EXPECT_EQ(hint->Timer(), before) << "stands still, keeps its count";
    EXPECT_EQ(l.controller->CurrentTutorialObject(), nullptr);
    l.popups->open = false;
    // The kept count of about 1 s plus 1.2 s passes the 2 s delay. Had the popup reset the timer,
    // 1.2 s would be too short and the hint would not show.
    l.Seconds(1.2);
    EXPECT_EQ(l.controller->CurrentTutorialObject(), hint);
    // Switched off: hidden at once, nothing shows.
    l.controller->SetTutorialEnabled(false);
    EXPECT_FALSE(hint->IsShowed());
    l.Seconds(3);
    EXPECT_EQ(l.controller->CurrentTutorialObject(), nullptr);
}

// Runs twice, because a destroyed object and one that is only switched off must both leave the
// controller's list.
TEST(TutorialLibrary, AShownObjectThatGoesAwayLeavesRoomForTheNext) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        Library l;
        auto [a, hintA] = l.Object("A", 1);
        auto [b, hintB] = l.Object("B", 1);
        l.Seconds(1.2);
        ASSERT_EQ(l.controller->CurrentTutorialObject(), hintA);
        if (destroy)
            a->Owner().Destroy();
        else
            a->Owner().SetActive(false);
        // These are 6 frames, far less than B's delay of 1 s, so B can show only if it kept the
        // time it counted earlier.
        l.Seconds(0.1);
        EXPECT_EQ(l.controller->CurrentTutorialObject(), hintB);
        EXPECT_TRUE(hintB->IsShowed());
        EXPECT_EQ(l.controller->RegisteredCount(), 1u);
    }
}

TEST(TutorialLibrary, TheTapHandPressesFourTimesThenWaitsAndTheShadowBlocksWhileShown) {
    Library l;
    auto [a, hint] = l.Object<TapTutorialObject>("A", 1);
    // The hand belongs at target plus offset: 2 + 0.5 and 3 - 0.5, so both coordinates come to
    // 2.5.
    a->GetTransform().SetPosition({2, 3, 0});
    hint->SetOffset({0.5f, -0.5f, 0});
    hint->SetRepeatDelayTime(1);
    hint->SetWithShadow(true);
    l.Seconds(1.1);
    ASSERT_TRUE(hint->IsShowed());
    EXPECT_NEAR(l.tap->GetTransform().Position().x, 2.5f, 1e-4);
    EXPECT_NEAR(l.tap->GetTransform().Position().y, 2.5f, 1e-4);
    EXPECT_TRUE(l.shadowCollider->Enabled()) << "the shadow blocks touches while shown";
    l.Seconds(0.4);
    EXPECT_NEAR(l.hand->GetColor().a, 1, 0.05) << "faded in in 0.4 s";
    // Four presses of 0.4 s, the fade out, then the wait: the hand is invisible in the wait.
    l.Seconds(4 * 0.4 + 0.4 + 0.3);
    // The hint came up at about 1.0 s and the clock is now at 3.8 s. The fade in ended near 1.4,
    // the presses near 3.0 and the fade out near 3.4, so this falls inside the 1 s wait.
    EXPECT_NEAR(l.hand->GetColor().a, 0, 0.05);
    EXPECT_TRUE(l.tap->IsRunning()) << "and starts over after the wait";
    // At 4.8 s the wait has been over for about 0.4 s, so the hand is visible again in its second
    // round.
    l.Seconds(1.0);
    EXPECT_GT(l.hand->GetColor().a, 0.2f);

    a->acted.Raise();
    l.Seconds(0.5);
    EXPECT_NEAR(l.hand->GetColor().a, 0, 0.05);
    EXPECT_NEAR(l.shadowSprite->GetColor().a, 0, 0.05);
    EXPECT_FALSE(l.shadowCollider->Enabled()) << "off once the shadow has faded";
}

TEST(TutorialLibrary, ADragHintCarriesItsPhantomOnlyWithThePhantomFlag) {
    for (bool withPhantom : {false, true}) {
        SCOPED_TRACE(withPhantom ? "hand and phantom" : "hand only");
        Library l;
        engine::Container container(&l.world);
        container.Bind<engine::TweenEngine>().FromInstance(l.tweens);
        l.world.RegisterTemplate("Test/Phantom", [](engine::World& w, engine::Transform* parent,
                                                    engine::Container&) -> engine::GameObject& {
            engine::GameObject& o = w.CreateObject("Phantom", parent);
            o.AddComponent<engine::SpriteRenderer>();
            return o;
        });
        engine::GameObject& t = l.world.CreateObject("DragTutor", &l.controller->GetTransform());
        engine::GameObject& visual = l.world.CreateObject("Visual", &t.GetTransform());
        engine::GameObject& phantoms = l.world.CreateObject("Phantoms", &t.GetTransform());
        auto& tutor = t.AddComponent<DragAndDropTutor>();
        tutor.SetTweens(&l.tweens);
        tutor.SetVisualRoot(&visual);
        tutor.SetSprites({&visual.AddComponent<engine::SpriteRenderer>()});
        tutor.SetPhantomsParent(&phantoms.GetTransform());
        l.controller->SetDragAndDropTutor(&tutor);

        auto [item, hint] = l.Object<DragAndDropObject>("Item", 1);
        engine::GameObject& place = l.world.CreateObject("Place");
        place.GetTransform().SetPosition({4, 0, 0});
        // The container supplies the tween engine bound above, so injection has to come before the
        // hint is shown.
        hint->Inject(container);
        hint->SetController(l.controller);
        hint->SetPhantomTemplate("Test/Phantom");
        hint->SetType(static_cast<int>(DragAndDropTutorialType::Hand) |
                      (withPhantom ? static_cast<int>(DragAndDropTutorialType::Phantom) : 0));
        l.Seconds(1.1);
        ASSERT_TRUE(hint->IsShowed());
        // The phantom is expected in both passes; the flag decides only whether it is carried and
        // visible.
        DragAndDropPhantom* phantom = hint->GetPhantom();
        ASSERT_NE(phantom, nullptr);
        // Halfway through the carry.
        l.Seconds(0.4 + 0.2 + 0.2 + 0.4);
        // A carried phantom hangs under the tutor's phantoms parent, half transparent; without the
        // flag it stays elsewhere at alpha 0.
        const bool underTutor = phantom->Object()->GetTransform().Parent() == &phantoms.GetTransform();
        EXPECT_EQ(underTutor, withPhantom);
        EXPECT_NEAR(phantom->Alpha(), withPhantom ? 0.5f : 0.0f, 1e-4);
    }
}

TEST(TutorialLibrary, ASwipeHintDrawsItsTrailOnlyWithTheTrailFlag) {
    // Type 3 is type 1 with the bit of value 2 added, and that bit turns the trail on.
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        Library l;
        engine::GameObject& t = l.world.CreateObject("SwypeTutor", &l.controller->GetTransform());
        auto& trail = t.AddComponent<engine::TrailRenderer>();
        auto& tutor = t.AddComponent<SwypeTutor>();
        tutor.SetTweens(&l.tweens);
        tutor.SetSprites({&t.AddComponent<engine::SpriteRenderer>()});
        tutor.SetTrail(&trail);
        l.controller->SetSwypeTutor(&tutor);
        auto [item, hint] = l.Object<SwypeTutorialObject>("Shape", 1);
        engine::GameObject& a = l.world.CreateObject("A");
        a.GetTransform().SetPosition({2, 1, 0});
        hint->SetPath({&a.GetTransform()});
        hint->SetType(type);
        l.Seconds(1.1 + 0.4 + 0.2 + 0.3);
        EXPECT_EQ(trail.Emitting(), type == 3);
        // Checked for both types, so a missing trail cannot be explained by a hand that never
        // moved.
        EXPECT_GT(tutor.GetTransform().Position().x, 0.1f) << "on its way along the path";
    }
}
