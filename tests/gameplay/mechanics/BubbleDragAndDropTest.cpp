/*
 * Checks what happens when an item is dragged out of a bubble and dropped: the flight home or the
 * shake and puff of a rejected item, the settling of an accepted one, and the callbacks around
 * showing and hiding. The Bubble fixture builds the scene; a test then makes an item with
 * MakeItem, calls Offer so that it may be dragged, and calls Drag, which sends finger events
 * through the input system. Time moves in steps of 1/60 s through Frame, so the waits in Seconds
 * put a check just before or just after an expected moment.
 */
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseOutline.h"
#include "gameplay/mechanics/BubbleDragAndDropItem.h"
#include "gameplay/mechanics/BubbleDragAndDropItemWithPreview.h"
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"
#include "support/FingerEvents.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vec2;
using engine::Vec3;

// Takes the ids it was told; places what it takes.
class Target : public gameplay::BubbleDragAndDropTarget {
public:
    bool Compare(int id) const override { return id == accepted; }
    // Equals the default id of TestItem, so a drop on the target is accepted unless a test changes
    // one of the two; the rejection tests set the item's id to 2.
    int accepted = 1;
};

// The example items: a placed item goes onto its target.
template <class Base> class TestItem : public Base {
public:
    int Id() const override { return id; }
    int id = 1;
    int wrongSounds = 0;

protected:
    void OnTargetPlace(gameplay::BubbleDragAndDropTarget& target) override { target.PlaceItem(*this); }
    void SoundWrongPlace() override { ++wrongSounds; }
};
using PlainItem = TestItem<gameplay::BubbleDragAndDropItem>;
using PreviewItem = TestItem<gameplay::BubbleDragAndDropItemWithPreview>;

// A bubble on the left holding one item, a target on the right, the scene's wrong-drop executor with a
// puff template; touches go in as SDL finger events through the input system, in the engine's frame order.
struct Bubble : ::testing::Test {
    engine::World world;
    engine::InputSystem input;
    // The engine takes its time from world, so world has to stay declared above it; the container
    // below depends on the same order.
    engine::TweenEngine tweens{world.GetTime()};
    engine::Container container{&world};
    engine::Camera* camera = nullptr;
    gameplay::BubbleController* bubble = nullptr;
    gameplay::DranAndDropFromBubbleWrongDragExecutor* executor = nullptr;
    Target* target = nullptr;
    gameplay::BubbleDragAndDropBaseItem* item = nullptr;
    engine::GameObject* preview = nullptr;
    int placed = 0;

    Bubble() {
        // Bound before anything is injected: the executor here and the items in MakeItem are both
        // injected from this container.
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        engine::GameObject& cam = world.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        world.RegisterTemplate(
            "Test/Puff",
            [](engine::World& w, engine::Transform* parent, engine::Container&) -> engine::GameObject& {
                engine::GameObject& o = w.CreateObject("Puff", parent);
                auto& p = o.AddComponent<engine::ParticleSystem>();
                auto& s = p.GetSettings();
                // A single burst of 5 particles living 0.3 s, without looping, lets the puff end
                // by itself, which the pool check in the puff test relies on.
                s.looping = false;
                s.playOnAwake = false;
                s.duration = 0.2f;
                s.rateOverTime = 0;
                s.bursts = {{0, 5}};
                s.startLifetime = {0.3f, 0.3f};
                return o;
            });
        engine::GameObject& ex = world.CreateObject("Executor");
        executor = &ex.AddComponent<gameplay::DranAndDropFromBubbleWrongDragExecutor>();
        executor->Inject(container);
        executor->SetWrongParticles("Test/Puff");
        // Bound in the constructor so that it is already there when MakeItem injects an item.
        container.Bind<gameplay::DranAndDropFromBubbleWrongDragExecutor>().FromInstance(*executor);

        engine::GameObject& t = world.CreateObject("Target");
        t.GetTransform().SetPosition({4, 0, 0});
        // The box is 8 wide and 3 high around x = 4, so drops at x = 4 and x = 7 both land on it,
        // while the bubble at x = -5 stays clear.
        auto& box = t.AddComponent<engine::BoxCollider>(Vec3{8, 3, 0});
        target = &t.AddComponent<Target>();
        target->SetTweens(&tweens);
        target->SetCollider(&box);
        target->Initialize([this] { ++placed; });

        engine::GameObject& b = world.CreateObject("Bubble");
        b.GetTransform().SetPosition({-5, 0, 0});
        engine::GameObject& visual = world.CreateObject("BubbleVisual", &b.GetTransform());
        engine::GameObject& wp = world.CreateObject("PreviewWP", &b.GetTransform());
        bubble = &b.AddComponent<gameplay::BubbleController>();
        bubble->SetTweens(&tweens);
        bubble->SetBubble(&visual.GetTransform());
        bubble->SetPreviewWP(&wp.GetTransform());
        Frame();
    }

    // Builds an item and ties it to the bubble. The visual and the preview are set before
    // Initialize, and the bubble is initialized last because it takes the item together with its
    // preview. The withPreview flag has no effect on a PlainItem.
    template <class T> T& MakeItem(bool withPreview) {
        engine::GameObject& o = world.CreateObject("Item");
        engine::GameObject& visual = world.CreateObject("Visual", &o.GetTransform());
        o.AddComponent<engine::BoxCollider>(Vec3{1.5f, 1.5f, 0});
        o.AddComponent<engine::UIItem>();
        o.AddComponent<engine::UIDragFollower>();
        auto& made = o.AddComponent<T>();
        made.Inject(container);
        made.SetItem(&visual.GetTransform());
        // Discarded at compile time for a PlainItem, so SetPreview has to exist on the preview
        // variant alone.
        if constexpr (std::is_same_v<T, PreviewItem>) {
            if (withPreview) {
                preview = &world.CreateObject("Preview");
                made.SetPreview(&preview->GetTransform());
            }
        }
        item = &made;
        made.Initialize(bubble);
        bubble->Initialize(&made, made.Preview());
        return made;
    }
    // The bubble shown and the item handed to the child, as a level does.
    void Offer() {
        // Dragging is enabled from the bubble's first callback, not straight away, so the item
        // cannot be taken while the bubble is still shrinking.
        bubble->ShowBubble(0, [this] { item->SetDragEnabled(true); }, {});
        Seconds(0.9); // a shown bubble shrinks first
    }

    void Frame() {
        engine::FrameParts parts;
        parts.tweens = &tweens;
        parts.input = [this] { input.Update(world); };
        engine::RunFrame(world, 1.0 / 60, parts);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Rounds to whole frames, so 0.25 s is 15 frames; plain truncation could lose a frame when the
    // product lands just below a whole number.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    void Finger(Uint32 type, Vec2 at) { testsupport::SendFinger(input, world, *camera, type, at); }
    // Down on the item, a slow move over `frames`, up at `to`.
    void Drag(Vec2 to, int frames = 40) {
        // Read from the item's current position, so the press hits it wherever the bubble holds
        // it. The press gets a frame of its own before the first move.
        const Vec2 from = item->GetTransform().Position().XY();
        Finger(SDL_FINGERDOWN, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            // Runs from 1/40 to 1 with the default count, so the last move already stands at the
            // drop point before the finger lifts.
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Finger(SDL_FINGERMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
        Finger(SDL_FINGERUP, to);
        Frame();
    }
    // A missing transform gives -1, which fails a comparison with 0 or 1 instead of crashing the
    // test.
    static float ScaleOf(engine::Transform* t) { return t ? t->LocalScale().x : -1; }
};

// A wrong drop in every combination of the item's settings: where it ends, what the bubble shows, whether it
// can be taken again.
TEST_F(Bubble, AWrongDropEndsBackInTheBubbleInEveryCombination) {
    struct Case {
        bool returnToBubble, withPreview, hideAtDrag, forceDisable;
    };
    // Four switches give 16 combinations, run against the same bubble and target; the item is made
    // anew in each round and cleared away at its end.
    for (bool back : {true, false})
        for (bool withPreview : {false, true})
            for (bool hide : {true, false})
                for (bool force : {false, true}) {
                    const Case c{back, withPreview, hide, force};
                    SCOPED_TRACE(std::string("return ") + (c.returnToBubble ? "on" : "off") + ", preview " +
                                 (c.withPreview ? "on" : "off") + ", hide at drag " +
                                 (c.hideAtDrag ? "on" : "off") + ", forced " +
                                 (c.forceDisable ? "on" : "off"));
                    auto& made = MakeItem<PreviewItem>(c.withPreview);
                    made.SetReturnToBubble(c.returnToBubble);
                    made.SetHideBubbleAtDrag(c.hideAtDrag);
                    made.id = 2; // the target rejects it though the drop lands on it
                    Offer();
                    ASSERT_TRUE(bubble->IsShowing());
                    // Set after Offer, so the item is first handed out in the usual way and the
                    // flag matters just for what follows the drop.
                    made.DragForceDisable = c.forceDisable;
                    Drag({4, 0});
                    EXPECT_EQ(placed, 0);
                    EXPECT_EQ(made.wrongSounds, 1);
                    EXPECT_FALSE(made.DragEnabled()); // shaking or on its way back
                    // Long enough for either ending: the 0.5 s flight with the punch after it, or
                    // the two shakes, the puff and a new showing of the bubble.
                    Seconds(2);
                    // Local coordinates are relative to the parent, so zero means the item sits on
                    // its holder rather than at the world's origin.
                    const Vec3 at = made.GetTransform().LocalPosition();
                    EXPECT_NEAR(at.x, 0, 1e-4);
                    EXPECT_NEAR(at.y, 0, 1e-4);
                    EXPECT_TRUE(bubble->IsShowing());
                    EXPECT_FLOAT_EQ(ScaleOf(bubble->Bubble()), 1);
                    // Only an item that flew home stays put for good; a popped one is offered again.
                    EXPECT_EQ(made.DragEnabled(), !(c.returnToBubble && c.forceDisable));
                    // With a preview the bubble shows the preview, else the item itself.
                    EXPECT_FLOAT_EQ(ScaleOf(made.Item()), c.withPreview ? 0 : 1);
                    if (c.withPreview) {
                        EXPECT_TRUE(preview->ActiveSelf());
                        EXPECT_FLOAT_EQ(ScaleOf(&preview->GetTransform()), 1);
                    }
                    made.Owner().Destroy();
                    if (preview) preview->Destroy();
                    // MakeItem sets this pointer just when it makes a preview, so without the
                    // reset a later round with no preview would destroy the old object a second
                    // time.
                    preview = nullptr;
                    Frame();
                }
}

TEST_F(Bubble, APoppedItemShakesTwiceAndPuffsWhereItWasDropped) {
    auto& made = MakeItem<PlainItem>(false);
    // Selects the ending in which the item pops where it was dropped, instead of flying home.
    made.SetReturnToBubble(false);
    made.id = 2;
    Offer();
    Drag({0, 2});
    // Taken before the pop, because the item is moved back to the bubble afterwards and its own
    // position no longer tells where the puff belongs.
    const Vec3 dropped = made.GetTransform().Position();
    Seconds(0.25); // two shakes of 0.16 s have not ended
    EXPECT_FLOAT_EQ(ScaleOf(made.Item()), 1);
    EXPECT_EQ(executor->Pool()->ActiveObjectsCount(), 0u);
    // About 0.4 s after the drop, past the 2 x 0.16 = 0.32 s of shaking, so the puff has started
    // and its particles are still alive.
    Seconds(0.15);
    ASSERT_EQ(executor->Pool()->ActiveObjectsCount(), 1u);
    const Vec3 puff = executor->Pool()->GetFirstActiveObject()->GetTransform().Position();
    EXPECT_NEAR(puff.x, dropped.x, 1e-4);
    EXPECT_NEAR(puff.y, dropped.y, 1e-4);
    Seconds(0.2);
    EXPECT_NEAR(made.GetTransform().LocalPosition().x, 0, 1e-4); // popped, and already back in the bubble
    Seconds(1);
    EXPECT_EQ(executor->Pool()->ActiveObjectsCount(), 0u); // the puff went back to the pool
    EXPECT_TRUE(made.DragEnabled());
}

TEST_F(Bubble, AnAcceptedDropSettlesAtSixUnitsASecondWithTheTargetsParticles) {
    engine::GameObject& fxObject = world.CreateObject("Sparkles");
    auto& fx = fxObject.AddComponent<engine::ParticleSystem>();
    // Starting by itself is switched off, so a playing effect later proves that the target started
    // it.
    fx.GetSettings().playOnAwake = false;
    fx.GetSettings().looping = false;
    target->SetRightPlaceFX(&fx);
    auto& made = MakeItem<PlainItem>(false);
    made.SetRightPlaceFXOffset({0.5f, 1});
    Offer();
    Drag({7, 0}); // 3 units right of the target's middle
    EXPECT_FALSE(target->Available());
    EXPECT_FALSE(bubble->IsShowing()); // hidden at the drag
    // 3 units at 6 units a second take 0.5 s. The check at 0.45 s finds the item still moving and
    // the one at 0.55 s finds it placed.
    Seconds(0.45);
    EXPECT_EQ(placed, 0);
    Seconds(0.1);
    EXPECT_EQ(placed, 1);
    const Vec3 at = made.GetTransform().Position();
    EXPECT_NEAR(at.x, 4, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    EXPECT_NEAR(made.GetTransform().LocalPosition().z, 0, 1e-4);
    EXPECT_TRUE(fx.IsPlaying());
    // The target's x of 4 plus the item's offset of 0.5.
    EXPECT_NEAR(fx.GetTransform().Position().x, 4.5f, 1e-4);
    EXPECT_NEAR(fx.GetTransform().Position().z, -20, 1e-4);
    EXPECT_FALSE(made.DragEnabled());
}

TEST_F(Bubble, ShowingAShownBubbleShrinksItFirstAndHandsTheItemOverAfterTheSecondGrowthStarts) {
    MakeItem<PlainItem>(false);
    Offer();
    int available = 0, shown = 0;
    // Called while the bubble is already shown. The first callback tells when the item may be
    // taken, the second when the showing is over.
    bubble->ShowBubble(
        0.3, [&] { ++available; }, [&] { ++shown; });
    EXPECT_FALSE(bubble->IsShowing());
    Seconds(0.35); // 0.2 s to shrink, then 0.2 s into the growth without the delay asked for
    EXPECT_EQ(available, 0);
    // Now at 0.45 s. Had the 0.3 s delay been applied, the callback would have come at 0.2 + 0.3 +
    // 0.2 = 0.7 s, so its arrival here shows that the delay was dropped.
    Seconds(0.1);
    EXPECT_EQ(available, 1);
    EXPECT_EQ(shown, 0);
    Seconds(0.35);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(bubble->IsShowing());
}

TEST_F(Bubble, AShowDuringAHideStopsTheHideWhoseCallbackNeverRuns) {
    MakeItem<PlainItem>(false);
    Offer();
    int hidden = 0, shown = 0;
    bubble->HideBubble([&] { ++hidden; });
    // Stops partway through the hide; the scale below 1 confirms that the show interrupts a hide
    // which is really running.
    Seconds(0.1);
    EXPECT_LT(ScaleOf(bubble->Bubble()), 1);
    bubble->ShowBubbleEmpty(0, [&] { ++shown; });
    Seconds(1);
    // Code that waits for the hide callback must not count on it when a show can come in between.
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(bubble->IsShowing());
    EXPECT_FLOAT_EQ(ScaleOf(bubble->Bubble()), 1);
}

TEST_F(Bubble, AWrongItemFliesBackAndThePreviewPunchesBeforeItCanBeTakenAgain) {
    auto& made = MakeItem<PreviewItem>(true);
    made.id = 2;
    Offer();
    Drag({4, 0});
    Seconds(0.55); // the 0.5 s flight home
    EXPECT_FLOAT_EQ(ScaleOf(made.Item()), 0);
    EXPECT_FALSE(made.DragEnabled()); // the punch runs
    // This is the scale of the bubble's own object, which the punch moves; the other tests read
    // the visual returned by Bubble().
    EXPECT_LT(ScaleOf(&bubble->GetTransform()), 1);
    // 0.8 s after the drop the punch is over, and the drag is enabled again together with the
    // return to full scale.
    Seconds(0.25);
    EXPECT_TRUE(made.DragEnabled());
    EXPECT_FLOAT_EQ(ScaleOf(&bubble->GetTransform()), 1);
}

} // namespace

namespace {

// Counts the indicator calls.
class Outline : public gameplay::BubbleDragAndDropBaseOutline {
public:
    void EnableIndicator() override { ++indicated; }
    int indicated = 0;
};

TEST_F(Bubble, ATargetsOutlineGrowsAfterHalfASecondAndGoesWhenItsItemSettles) {
    engine::GameObject& wp = world.CreateObject("OutlineWP", &target->GetTransform());
    target->SetOutlineWP(&wp.GetTransform());
    auto& outline = world.CreateObject("Outline").AddComponent<Outline>();
    // A second Initialize after the one in the fixture, this time with an outline. Both callbacks
    // raise the same counter, so the count of 1 at the end shows that the drop was reported once.
    target->Initialize(&outline, [this] { ++placed; });
    EXPECT_EQ(outline.GetTransform().Parent(), &wp.GetTransform());
    EXPECT_FLOAT_EQ(ScaleOf(&outline.GetTransform()), 0);
    int started = 0;
    target->ShowPreview([&] { ++started; });
    EXPECT_EQ(outline.indicated, 1);
    // The growth waits 0.5 s: nothing has started at 0.45 s, and the callback has run by 0.55 s.
    Seconds(0.45);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(ScaleOf(&outline.GetTransform()), 0);
    Seconds(0.1);
    EXPECT_EQ(started, 1); // as the growth starts
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(&outline.GetTransform()), 1);

    MakeItem<PlainItem>(false);
    Offer();
    // Dropped on the target's middle, so there is no distance left to settle and 0.1 s is enough.
    Drag({4, 0});
    Seconds(0.1);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(outline.Owner().ActiveSelf());
}

} // namespace
