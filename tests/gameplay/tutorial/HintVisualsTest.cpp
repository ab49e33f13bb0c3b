/*
 * Checks what the child sees of each kind of hint: the tapping hand, the gliding ghost copy, the
 * dragging hand, the pulse and the informing object. A test adds hints to the Practice scene,
 * brings one up through the controller or by letting its timer run out, moves time on and reads
 * positions, scales, alphas and active states. Waits within a test add up, so each check belongs
 * to a moment counted from the show. Hands are reached through the controller, while a ghost copy
 * is reached through its hint.
 */
#include "HintRig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/tutorial/DragFingerTutorialItem.h"
#include "gameplay/tutorial/DragPathTutorialItem.h"
#include "gameplay/tutorial/DragTutorialAnimator.h"
#include "gameplay/tutorial/DragTutorialItem.h"
#include "gameplay/tutorial/InformTutorialItem.h"
#include "gameplay/tutorial/PulseTutorialItem.h"
#include "gameplay/tutorial/TapTutorialAnimation.h"
#include "gameplay/tutorial/TapTutorialItem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hinttest {
namespace {

using namespace gameplay;

// Every test starts in a freshly entered scene with its own camera and controller, so hints of one
// test do not compete with those of another.
struct HintVisuals : ::testing::Test, HintRig {
    HintVisuals() { Enter("Practice"); }
    // Dereferences the instance without a check; the tests here call it only after a hint has been
    // shown.
    engine::GameObject& TapHand() { return *Controller().TapHandInstance(); }
};

// Below the middle the hand turns by side: (2, -3) gives 225 and (-2, -3) gives 135. From y 0
// upwards it stays at 0. An override replaces the rule wherever the hint stands, so (-2, 3) with
// 90 gives 90.
TEST_F(HintVisuals, TheTapHandTurnsByWhereItStandsUnlessAnAngleIsSet) {
    struct Case {
        engine::Vec3 at;
        float override;
        float angle;
    };
    const Case cases[] = {
        {{2, -3, 0}, TapTutorialItem::NoAngleOverride, 225},
        {{-2, -3, 0}, TapTutorialItem::NoAngleOverride, 135},
        {{0, -3, 0}, TapTutorialItem::NoAngleOverride, 225}, // x 0 counts as the right
        {{2, 3, 0}, TapTutorialItem::NoAngleOverride, 0},
        {{-2, 0, 0}, TapTutorialItem::NoAngleOverride, 0}, // y 0 counts as the upper half
        {{2, -3, 0}, 0, 0},                                // an override of 0 holds even below
        {{-2, 3, 0}, 90, 90},
        {{-2, -3, 0}, -0.5f, -0.5f}, // anything above -1 is an override
    };
    for (const Case& c : cases) {
        // All cases share one test body, so the trace is what tells which of them failed.
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " override " +
                     std::to_string(c.override));
        auto& hint = Add<TapTutorialItem>("Item", c.at);
        hint.SetHandAngleOverride(c.override);
        // Takes down whatever is up first, so the show below is a new one that reads this case's
        // position and angle.
        Controller().HideTutorial(true);
        Controller().ShowTutorial();
        ASSERT_EQ(Controller().ActiveTutorialItem(), &hint);
        engine::Transform& hand = TapHand().GetTransform();
        EXPECT_TRUE(TapHand().ActiveSelf());
        EXPECT_NEAR(hand.Position().x, c.at.x, 1e-4);
        EXPECT_NEAR(hand.Position().y, c.at.y, 1e-4);
        EXPECT_NEAR(hand.Position().z, c.at.z - 1, 1e-4); // one unit towards the viewer
        EXPECT_NEAR(hand.Rotation(), c.angle, 1e-3);
        // The static rule is checked against the same table, so the formula and the hand on screen
        // cannot drift apart.
        EXPECT_FLOAT_EQ(TapTutorialItem::HandAngle(c.override, c.at), c.angle);
        Controller().HideTutorial(true);
        EXPECT_FALSE(TapHand().ActiveSelf());
        // The old hint has to be gone before the next case adds its own, or the controller could
        // pick it again and the active item check would fail. The step lets the destruction
        // finish.
        hint.Owner().Destroy();
        Step();
    }
}

// The hint stands at (1, 1) and the pivot at (-2, 2), so the hand's x alone tells which of the two
// it follows.
TEST_F(HintVisuals, TheTapHandPointsAtThePivotOrElseAtTheHintsOwnObjectAndTakesItsLayer) {
    TestTarget* target = nullptr;
    auto& hint = Add<TapTutorialItem>("Item", {1, 1, 0}, &target);
    hint.Owner().SetLayer(5);
    Controller().ShowTutorial();
    EXPECT_NEAR(TapHand().GetTransform().Position().x, 1, 1e-4);
    // Goes down the chain of first children to the leaf, because setting the layer on the root
    // alone would leave the drawn parts on another one. Siblings are not visited.
    for (engine::GameObject* o = &TapHand(); o;) {
        EXPECT_EQ(o->Layer(), 5) << o->Name();
        engine::Transform& t = o->GetTransform();
        o = t.ChildCount() > 0 ? &t.GetChild(0).Owner() : nullptr;
    }
    // The pivot is set while the hint is down, so the second show has to look up the target again
    // and cannot reuse the first position.
    Controller().HideTutorial(true);
    engine::GameObject& pivot = world.CreateObject("Pivot");
    pivot.GetTransform().SetPosition({-2, 2, 0});
    target->pointed = &pivot.GetTransform();
    Controller().ShowTutorial();
    EXPECT_NEAR(TapHand().GetTransform().Position().x, -2, 1e-4);
    EXPECT_NEAR(TapHand().GetTransform().Position().y, 2, 1e-4);
}

// Samples the first press of two loops in a row: pressed at 0.55 s, released at 0.9 s, and pressed
// again 0.55 s into the second loop.
TEST_F(HintVisuals, TheTapHandTapsFourTimesALoopAndStopsWhenSwitchedOff) {
    Add<TapTutorialItem>("Item", {0, 2, 0});
    Controller().ShowTutorial();
    auto* animation = TapHand().GetComponent<TapTutorialAnimation>();
    ASSERT_NE(animation, nullptr);
    // The press scales this child and not the root of the hand, so the root's own scale would show
    // nothing.
    engine::Transform& hand = *TapHand().GetTransform().Find("Hand");
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 1);
    EXPECT_TRUE(animation->Running());
    Seconds(0.2 + 0.35); // faded in, pressed once
    EXPECT_NEAR(hand.LocalScale().x, 0.8f, 0.02f);
    Seconds(0.35);
    EXPECT_NEAR(hand.LocalScale().x, 1.0f, 0.02f);
    // 0.9 s have already passed, so this wait ends at LoopTime + 0.55 s. The sum stays right if
    // the loop length changes.
    Seconds(TapTutorialAnimation::LoopTime - 0.9 + 0.2 + 0.35); // the same point of the next loop
    EXPECT_NEAR(hand.LocalScale().x, 0.8f, 0.02f);
    Controller().HideTutorial(true);
    EXPECT_FALSE(animation->Running());
}

// A sample with a visible picture and a fully transparent part.
struct Sample {
    engine::GameObject* object;
    engine::SpriteRenderer* visible;
    engine::SpriteRenderer* clear;
};
// The half scale on the root makes a copy that ignores the sample's size stand out. The clear
// child catches code that writes one alpha to every renderer, which would make the hidden part
// appear.
Sample MakeSample(HintRig& rig, engine::Vec3 at) {
    engine::GameObject& o = rig.world.CreateObject("Sample");
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& visible =
        rig.world.CreateObject("Picture", &o.GetTransform()).AddComponent<engine::SpriteRenderer>();
    auto& clear = rig.world.CreateObject("Glow", &o.GetTransform()).AddComponent<engine::SpriteRenderer>();
    clear.SetAlpha(0);
    return {&o, &visible, &clear};
}

// Looks up the part by name, so the copy must keep the sample's child names. A missing child or
// renderer is not handled.
engine::SpriteRenderer* CopyOf(engine::GameObject& copy, const char* child) {
    return copy.GetTransform().Find(child)->Owner().GetComponent<engine::SpriteRenderer>();
}

// The waits put the checks at 0.55, 1.55, 1.75, 2.25 and 2.75 s after the show: appeared, arrived,
// faded, hidden again, and back in the second loop.
TEST_F(HintVisuals, TheGhostGlidesToThePlaceFadesAndStartsOverKeepingClearPartsClear) {
    Sample s = MakeSample(*this, {-3, 0, -2});
    TestTarget* target = nullptr;
    auto& hint = Add<DragTutorialItem>("Item", {-3, 0, 0}, &target);
    engine::GameObject& place = world.CreateObject("Place");
    // The three depths differ on purpose: the hint is at 0, the place at 1 and the sample at -2.
    // The ghost's depth is min(0, 1) - 1 = -1, so the sample's own depth has no part in it.
    place.GetTransform().SetPosition({3, 2, 1});
    target->pointed = &place.GetTransform();
    hint.SetNewItem(&s.object->GetTransform());
    Controller().ShowTutorial();
    engine::GameObject* copy = hint.SampleInstance();
    // The copy exists as soon as the hint is shown and is merely inactive during the opening wait.
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf()); // off until 0.5 s
    Seconds(0.55);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Picture")->Alpha(), DragTutorialItem::GhostAlpha);
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Glow")->Alpha(), 0);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, 0.5f); // the sample's world scale
    EXPECT_NEAR(copy->GetTransform().Position().z, -1, 1e-4);   // the hint's and the place's nearer, minus 1
    Seconds(1.0);                                               // 1.55 s: arrived, fading
    EXPECT_NEAR(copy->GetTransform().Position().x, 3, 1e-3);
    EXPECT_NEAR(copy->GetTransform().Position().y, 2, 1e-3);
    // Only a bound is checked here, because the exact alpha in the middle of the fade depends on
    // the easing and the frame.
    EXPECT_LT(CopyOf(*copy, "Picture")->Alpha(), DragTutorialItem::GhostAlpha);
    Seconds(0.2); // 1.75 s: faded to 0.01, small
    EXPECT_NEAR(CopyOf(*copy, "Picture")->Alpha(), DragTutorialItem::FadedAlpha, 1e-4);
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, DragTutorialItem::EndScale, 1e-3);
    Seconds(0.5); // 2.25 s: the next loop, back at the start and off again
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_NEAR(copy->GetTransform().Position().x, -3, 1e-3);
    // The first loop ended faded and shrunk, so the picture must get its ghost alpha back for the
    // second one, while the glow must stay at 0.
    Seconds(0.5);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Picture")->Alpha(), DragTutorialItem::GhostAlpha);
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Glow")->Alpha(), 0);
    // The sample itself is untouched.
    EXPECT_FLOAT_EQ(s.visible->Alpha(), 1);
}

// Hiding has to undo what the loop did to the copy, because the same copy is used for the next
// show. Anything left over, such as a half-done fade or a position along the way, would be seen
// there.
TEST_F(HintVisuals, AGhostHiddenMidLoopIsOffAtFullAlphaAndTheNextShowStartsClean) {
    Sample s = MakeSample(*this, {-3, 0, 0});
    TestTarget* target = nullptr;
    auto& hint = Add<DragTutorialItem>("Item", {-3, 0, 0}, &target);
    engine::GameObject& place = world.CreateObject("Place");
    place.GetTransform().SetPosition({3, 0, 0});
    target->pointed = &place.GetTransform();
    hint.SetNewItem(&s.object->GetTransform());
    Controller().ShowTutorial();
    // Past the moment the ghost comes on at 0.5 s and before the loop starts over, so the hide
    // interrupts a running sequence.
    Seconds(1.5);
    Controller().HideTutorial(true);
    engine::GameObject* copy = hint.SampleInstance();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(hint.SequenceRunning());
    // At rest the picture is at full alpha, not ghost alpha; the lower value is applied again
    // during the next show.
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Picture")->Alpha(), 1);
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Glow")->Alpha(), 0);
    Controller().ShowTutorial();
    Seconds(0.55);
    EXPECT_EQ(hint.SampleInstance(), copy); // one copy for the life of the hint
    EXPECT_FLOAT_EQ(CopyOf(*copy, "Picture")->Alpha(), DragTutorialItem::GhostAlpha);
    // The wide tolerance allows for the little way the ghost may have moved since it came on. A
    // loop resumed at 1.5 s would be far off to the right.
    EXPECT_NEAR(copy->GetTransform().Position().x, -3, 0.2);
    // Taken before the destruction, because the raw pointer could not be tested afterwards,
    // whereas the reference turns false once the object is gone.
    engine::Ref<engine::GameObject> copyRef(copy);
    hint.Owner().Destroy();
    Step();
    EXPECT_FALSE(copyRef); // the copy goes with its hint
}

// Both hints copy the same sample, whose open eye is off. The straight kind swaps the eyes on its
// copy and the path kind leaves them as they are, which also shows that the first swap did not
// reach the sample.
TEST_F(HintVisuals, TheStraightGhostOpensTheEyesAndThePathGhostPassesThroughItsPoints) {
    engine::GameObject& sample = world.CreateObject("Sample");
    sample.GetTransform().SetPosition({-3, 0, 0});
    engine::GameObject& eye = world.CreateObject("Eye", &sample.GetTransform());
    engine::GameObject& closed = world.CreateObject("Eye_Close", &sample.GetTransform());
    eye.SetActive(false);
    world.CreateObject("Look", &eye.GetTransform()).AddComponent<engine::SpriteRenderer>();
    world.CreateObject("Look", &closed.GetTransform()).AddComponent<engine::SpriteRenderer>();
    TestTarget* target = nullptr;
    auto& straight = Add<DragTutorialItem>("Straight", {-3, 0, 0}, &target);
    straight.SetNewItem(&sample.GetTransform());
    Controller().ShowTutorial();
    ASSERT_EQ(Controller().ActiveTutorialItem(), &straight);
    engine::GameObject* copy = straight.SampleInstance();
    EXPECT_TRUE(copy->GetTransform().Find("Eye")->Owner().ActiveSelf());
    EXPECT_FALSE(copy->GetTransform().Find("Eye_Close")->Owner().ActiveSelf());
    Controller().HideTutorial(true);
    // Without this the first hint would still be a candidate, and the controller could show it in
    // place of the path hint.
    target->available = false;

    auto& path = Add<DragPathTutorialItem>("Path", {0, -3, 0});
    path.SetNewItem(&sample.GetTransform());
    std::vector<engine::Transform*> points;
    // The first point lies high above both the hint at (0, -3) and the last point at (3, 0), which
    // makes the detour measurable.
    for (engine::Vec3 p : {engine::Vec3{0, 3, 0}, engine::Vec3{3, 0, 0}}) {
        engine::GameObject& point = world.CreateObject("Point");
        point.GetTransform().SetPosition(p);
        points.push_back(&point.GetTransform());
    }
    path.SetPath(points);
    Controller().ShowTutorial();
    ASSERT_EQ(Controller().ActiveTutorialItem(), &path);
    EXPECT_EQ(path.TutorialVoice(), std::vector<std::string>{DragPathTutorialItem::PaintingVoice});
    engine::GameObject* pathCopy = path.SampleInstance();
    EXPECT_FALSE(pathCopy->GetTransform().Find("Eye")->Owner().ActiveSelf()); // no eye rule here
    Seconds(1.0);                                                             // half way along the path
    const engine::Vec3 mid = pathCopy->GetTransform().Position();
    // A straight line from (0, -3) to (3, 0) never rises above y 0, so a height over 0.5 can only
    // come from heading for the point at (0, 3).
    EXPECT_GT(mid.y, 0.5f);
    Seconds(0.55); // 1.55 s: at the last point
    EXPECT_NEAR(pathCopy->GetTransform().Position().x, 3, 1e-2);
    EXPECT_NEAR(pathCopy->GetTransform().Position().y, 0, 1e-2);
    const HintGesture g = path.Gesture();
    EXPECT_EQ(g.kind, HintGesture::Kind::Drag);
    // One more than the two points given to SetPath.
    EXPECT_EQ(g.points.size(), 3u);
}

// The checks fall at 1.25 s (pressed, still at the start), 3.25 s (arrived at the place) and 0.3 s
// into the second loop.
TEST_F(HintVisuals, TheDragHandPressesDragsLetsGoAndLoops) {
    TestTarget* target = nullptr;
    auto& hint = Add<DragFingerTutorialItem>("Item", {-2, -1, 0}, &target);
    engine::GameObject& place = world.CreateObject("Place");
    // Depth 2 lies behind the hint's 0, so the hand stands at min(0, 2) - 1 = -1. It must keep
    // that depth to the end of the drag and not sink to the place's.
    place.GetTransform().SetPosition({3, 1, 2});
    target->pointed = &place.GetTransform();
    hint.SetFingerRotation(30);
    Controller().ShowTutorial();
    DragTutorialAnimator* hand = Controller().DragHandInstance();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->Owner().ActiveSelf());
    // Rotation, press scale and drag movement are all read from this inner transform.
    engine::Transform& offset = *hand->OffsetParent();
    EXPECT_NEAR(hand->GetTransform().Position().z, -1, 1e-4);
    EXPECT_NEAR(offset.LocalRotation(), 30, 1e-4);
    Seconds(0.5 + 0.2 + 0.5 + 0.05); // waited, faded in, pressed
    EXPECT_NEAR(offset.LocalScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(offset.Position().x, -2, 0.05);
    Seconds(2.0); // dragged
    EXPECT_NEAR(offset.Position().x, 3, 0.05);
    EXPECT_NEAR(offset.Position().y, 1, 0.05);
    EXPECT_NEAR(offset.Position().z, -1, 1e-3);           // at the start's depth
    // 3.25 s have passed, so this ends at LoopTime + 0.3 s, inside the 0.5 s wait that opens a
    // loop. The hand must therefore be back at x -2 and not yet moving.
    Seconds(DragTutorialAnimator::LoopTime - 3.25 + 0.3); // the next loop has begun
    EXPECT_NEAR(offset.Position().x, -2, 0.05);
    Controller().HideTutorial(true);
    EXPECT_FALSE(hand->Owner().ActiveSelf());
    EXPECT_FALSE(hand->Running());
}

TEST_F(HintVisuals, APulseWaitsForTheNextThreeSecondMarkWhileItsObjectIsStillTweening) {
    auto& hint = Add<PulseTutorialItem>("Item", {0, 0, 0});
    engine::Transform& t = hint.GetTransform();
    // A move and not a scaling: a tween on another property is enough to hold the pulse back, and
    // it leaves the scale free to be measured.
    tweens.LocalMoveX(t, 1, 1.0); // busy for a second
    Controller().ShowTutorial();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1); // the pulse at once was skipped
    // 0.4 + 2.7 = 3.1 s, which is 0.1 s into the pulse of the 3 s mark. The move ended at 1 s, but
    // the pulse did not start then; it waited for the mark.
    Seconds(2.7);                         // 3.1 s: the second pulse, the move long done
    EXPECT_GT(t.LocalScale().x, 1.05f);
    // 3.9 s after the show, when the pulse begun at 3 s has finished.
    Seconds(0.8);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4); // back and forth twice ends where it was
    Controller().HideTutorial(true);
    Seconds(3.5);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4);
}

// The target is told to be unavailable, which would keep other hints back; this kind answers for
// itself and still comes up.
TEST_F(HintVisuals, AnInformHintShowsItsObjectAndIsAlwaysAvailable) {
    TestTarget* target = nullptr;
    auto& hint = Add<InformTutorialItem>("Board", {0, 0, 0}, &target);
    target->available = false;
    engine::GameObject& arrow = world.CreateObject("Arrow");
    arrow.SetActive(false);
    hint.SetInformObject(&arrow);
    EXPECT_TRUE(hint.IsAvailable());
    // Nothing calls ShowTutorial here, so the hint appears only because the controller's own timer
    // runs out.
    Seconds(4.1);
    EXPECT_EQ(Controller().ActiveTutorialItem(), &hint);
    EXPECT_TRUE(arrow.ActiveSelf());
    // Restarting the timer also takes down the hint that is up, and the arrow goes off with it.
    Controller().ResetTimer();
    EXPECT_FALSE(arrow.ActiveSelf());
    // This hint only shows an object, so it has no tap or drag to describe.
    EXPECT_EQ(hint.Gesture().kind, HintGesture::Kind::None);
}

} // namespace
} // namespace hinttest

namespace hinttest {
namespace {

// A hint's object that goes while its hand is up takes the hand with it, and the next hint due shows.
TEST_F(HintVisuals, TheHandGoesWithItsObjectAndTheNextHintShows) {
    // Two kinds of hand times three ways of losing the hint give six runs through the same steps.
    enum class Kind { Tap, Drag };
    enum class Road { Destroyed, ObjectSwitchedOff, HintSwitchedOff };
    for (Kind kind : {Kind::Tap, Kind::Drag})
        for (Road road : {Road::Destroyed, Road::ObjectSwitchedOff, Road::HintSwitchedOff}) {
            SCOPED_TRACE((kind == Kind::Tap ? "tap, " : "drag, ") + std::to_string(static_cast<int>(road)));
            // Entering the scene again gives each run a new controller and new hands, with no
            // hints left from the run before.
            Enter("Practice");
            engine::GameObject& place = world.CreateObject("Place");
            place.GetTransform().SetPosition({3, 1, 0});
            TestTarget* first = nullptr;
            TestTarget* second = nullptr;
            BaseTutorialItem* a = nullptr;
            BaseTutorialItem* b = nullptr;
            if (kind == Kind::Tap) {
                a = &Add<TapTutorialItem>("First", {-2, -1, 0}, &first);
                b = &Add<TapTutorialItem>("Second", {2, -1, 0}, &second);
            } else {
                a = &Add<DragFingerTutorialItem>("First", {-2, -1, 0}, &first);
                b = &Add<DragFingerTutorialItem>("Second", {2, -1, 0}, &second);
            }
            first->pointed = second->pointed = &place.GetTransform();
            // With the second hint held back, the first is the only one the timer can bring up.
            second->available = false;
            Seconds(BaseTutorialController::BASE_TUTORIAL_TIMER + 0.2);
            ASSERT_EQ(Controller().ActiveTutorialItem(), a);
            // Taken while the first hint still exists and used after it is gone. This works
            // because the hand belongs to the scene and is shared: the second hint raises this
            // same object at the end.
            engine::GameObject& hand =
                kind == Kind::Tap ? TapHand() : Controller().DragHandInstance()->Owner();
            ASSERT_TRUE(hand.ActiveSelf());

            // Made available before the first one goes, so the second hint is ready at once and
            // only the timer can delay it.
            second->available = true;
            if (road == Road::Destroyed) a->Owner().Destroy();
            if (road == Road::ObjectSwitchedOff) a->Owner().SetActive(false);
            if (road == Road::HintSwitchedOff) a->SetEnabled(false);
            // One frame must be enough to notice the loss, lower the hand and end the hint.
            Step();
            EXPECT_FALSE(hand.ActiveSelf());
            EXPECT_FALSE(Controller().TutorialInProgress());
            // The wait starts over in full after the loss; the extra 0.2 s keeps the check clear
            // of the exact frame on which the timer ends.
            Seconds(BaseTutorialController::BASE_TUTORIAL_TIMER + 0.2);
            EXPECT_EQ(Controller().ActiveTutorialItem(), b);
            EXPECT_TRUE(hand.ActiveSelf());
        }
}

} // namespace
} // namespace hinttest
