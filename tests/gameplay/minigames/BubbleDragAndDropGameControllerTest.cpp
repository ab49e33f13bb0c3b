/*
 * Plays rounds of the bubble drag-and-drop game in virtual time. Round builds a world with a
 * bubble, the targets a test asks for and item templates, and Start hands them to the controller,
 * whose completion event bumps a counter. PlaceOffered takes the place of the child's drag: it
 * steps frames until a draggable item is offered and puts it on the matching target. The tests
 * read outlines, log lines and the counter between steps. The preset test needs no world and works
 * on the shared static settings.
 */
#include "gameplay/minigames/BubbleDragAndDropGameController.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"
#include "gameplay/minigames/BubbleDragAndDropItemSample.h"
#include "gameplay/minigames/BubbleDragAndDropSettings.h"
#include "gameplay/minigames/BubbleDragAndDropSimpleOutline.h"
#include "gameplay/minigames/BubbleDragAndDropTargetSample.h"
#include "gameplay/minigames/DragAndDropPreset.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace gameplay;
using engine::Vec3;

// A bubble, targets with the ids asked for, and item templates for ids 1 to 3: with an outline (a child with
// an indicator) or without; frames run with tweens on the virtual step.
struct Round {
    engine::World world;
    // Members are built in declaration order, so the world must stay above the tween engine and
    // the container, which take its clock and its address.
    engine::TweenEngine tweens{world.GetTime()};
    engine::Container container{&world};
    BubbleController* bubble = nullptr;
    BubbleDragAndDropGameController* game = nullptr;
    std::vector<BubbleDragAndDropTarget*> targets;
    int completed = 0;

    // An id outside 1 to 3 gets a target but no item template, which is how a test makes a target
    // that nothing can fill.
    explicit Round(std::vector<int> targetIds, bool withOutlines = true) {
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        auto& executor = world.CreateObject("Executor").AddComponent<DranAndDropFromBubbleWrongDragExecutor>();
        executor.Inject(container);
        container.Bind<DranAndDropFromBubbleWrongDragExecutor>().FromInstance(executor);
        for (int id = 1; id <= 3; ++id)
            world.RegisterTemplate("Item" + std::to_string(id), [id, withOutlines](engine::World& w, engine::Transform* parent,
                                                                                    engine::Container& c) -> engine::GameObject& {
                engine::GameObject& o = w.CreateObject("Item" + std::to_string(id), parent);
                engine::GameObject& visual = w.CreateObject("Visual", &o.GetTransform());
                o.AddComponent<engine::BoxCollider>(Vec3{1, 1, 0});
                o.AddComponent<engine::UIItem>();
                o.AddComponent<engine::UIDragFollower>();
                BubbleDragAndDropBaseItem* item = nullptr;
                if (withOutlines) {
                    auto& s = o.AddComponent<BubbleDragAndDropItemSample2>();
                    engine::GameObject& outline = w.CreateObject("Outline", &o.GetTransform());
                    engine::GameObject& indicator = w.CreateObject("Indicator", &outline.GetTransform());
                    indicator.SetActive(false);
                    outline.AddComponent<BubbleDragAndDropSimpleOutline>().SetIndicator(&indicator);
                    s.SetOutline(&outline.GetTransform());
                    s.id = id;
                    item = &s;
                } else {
                    auto& s = o.AddComponent<BubbleDragAndDropItemSample4>();
                    s.id = id;
                    item = &s;
                }
                item->Inject(c);
                item->SetItem(&visual.GetTransform());
                return o;
            });
        engine::GameObject& b = world.CreateObject("Bubble");
        engine::GameObject& visual = world.CreateObject("BubbleVisual", &b.GetTransform());
        engine::GameObject& wp = world.CreateObject("PreviewWP", &visual.GetTransform());
        bubble = &b.AddComponent<BubbleController>();
        bubble->SetTweens(&tweens);
        bubble->SetBubble(&visual.GetTransform());
        bubble->SetPreviewWP(&wp.GetTransform());
        // Near the bubble: a placed item settles within 0.3 s (6 units a second).
        float x = -0.5f;
        // Ids 1, 2, 3 stand at x = -0.5, 0 and 0.5, so their 1.5-unit boxes overlap. That does no
        // harm here, as PlaceOffered picks a target by id and not by position.
        for (int id : targetIds) {
            engine::GameObject& t = world.CreateObject("Target" + std::to_string(id));
            t.GetTransform().SetPosition({x, 1, 0});
            x += 0.5f;
            auto& box = t.AddComponent<engine::BoxCollider>(Vec3{1.5f, 1.5f, 0});
            auto& target = t.AddComponent<BubbleDragAndDropTargetSample>();
            target.SetId(id);
            target.SetTweens(&tweens);
            target.SetCollider(&box);
            targets.push_back(&target);
        }
        game = &world.CreateObject("Game").AddComponent<BubbleDragAndDropGameController>();
        game->SetContainer(&container);
        game->SetBubbleController(bubble);
        // The handler keeps the address of this Round, so a Round must stay where it was built: a
        // copy's counter would not move.
        game->OnCompleteGameplay.Subscribe(*game, [this] { ++completed; });
        Seconds(0.1);
    }

    void Start(bool allOutlines) {
        game->Initialize({{1, "Item1"}, {2, "Item2"}, {3, "Item3"}}, targets, allOutlines);
        game->StartGameplay();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s gives 54 frames, and 1.0 / 60
    // gives one even if the product falls just under 1.
    void Seconds(double s) { testsupport::StepWithTweens(world, tweens, static_cast<int>(s * 60 + 0.5)); }
    BubbleDragAndDropTarget* TargetFor(BubbleDragAndDropBaseItem& item) {
        for (auto* t : targets)
            if (t->Compare(item.Id()) && t->Available()) return t;
        return nullptr;
    }
    // The offered item as a child would drop it: once it can be dragged, onto its own target.
    BubbleDragAndDropBaseItem* PlaceOffered(BubbleDragAndDropBaseItem* previous = nullptr) {
        // Tries frame by frame for up to 300 frames, 5 s, which outlasts the 1 s pause between
        // items. Null means that nothing could be dragged in that time or that its target was
        // missing.
        for (int frames = 0; frames < 300; ++frames) {
            BubbleDragAndDropBaseItem* item = game->CurrentItem();
            // CurrentItem still returns the placed item until the next one comes, so the caller
            // passes it as previous to have it skipped.
            if (item && item != previous && item->DragEnabled()) {
                item->SetDragEnabled(false); // as a release does
                BubbleDragAndDropTarget* target = TargetFor(*item);
                if (!target) {
                    // Lists each target with + for available or - for not, as in Target1-
                    // Target2+, because a bare null would look like a timeout.
                    std::string state;
                    for (auto* t : targets) state += " " + t->Owner().Name() + (t->Available() ? "+" : "-");
                    ADD_FAILURE() << "no target for id " << item->Id() << " after " << frames << state;
                }
                if (!target) return nullptr;
                target->PlaceItem(*item);
                return item;
            }
            Seconds(1.0 / 60);
        }
        return nullptr;
    }
    static bool OutlineShown(BubbleDragAndDropTarget& t) {
        auto* o = t.Outline();
        // The scale must be practically full, so an outline that is active but still small does
        // not count.
        return o && o->Owner().ActiveInHierarchy() && o->GetTransform().LocalScale().x > 0.99f;
    }
    static bool IndicatorOn(BubbleDragAndDropTarget& t) {
        // The cast gives null both for a target without an outline and for an outline of another
        // type, and either reads as not lit.
        auto* o = dynamic_cast<BubbleDragAndDropSimpleOutline*>(t.Outline());
        return o && o->Indicator() && o->Indicator()->ActiveSelf();
    }
};

} // namespace

TEST(BubbleExample, EveryTargetTakesItsItemAndTheRoundEndsOnTheLastSettling) {
    for (bool allOutlines : {false, true}) {
        SCOPED_TRACE(allOutlines ? "all outlines" : "one outline at a time");
        Round r({1, 2, 3});
        r.Start(allOutlines);
        if (allOutlines) {
            // Read before any frame runs after Start, so these outlines must have their full scale
            // at once.
            for (auto* t : r.targets)
                EXPECT_TRUE(Round::OutlineShown(*t)) << "every outline shows from the start";
            r.Seconds(0.05);
            int lit = 0;
            for (auto* t : r.targets)
                lit += Round::IndicatorOn(*t);
            EXPECT_EQ(lit, 1) << "only the offered item's target lights its indicator";
        } else {
            int shown = 0;
            r.Seconds(1.2);
            for (auto* t : r.targets)
                shown += t->Outline() && t->Outline()->Owner().ActiveInHierarchy();
            EXPECT_EQ(shown, 1) << "only the offered item's target shows its outline";
        }
        BubbleDragAndDropBaseItem* previous = nullptr;
        for (int placed = 1; placed <= 3; ++placed) {
            BubbleDragAndDropBaseItem* item = r.PlaceOffered(previous);
            ASSERT_NE(item, nullptr) << "item " << placed;
            previous = item;
            if (placed < 3) {
                // Settling takes at most 0.3 s and the pause after it 1 s, so the next item is due
                // between 1.0 and 1.3 s after the drop. At 0.9 s it cannot have come yet, and
                // PlaceOffered waits out the rest.
                r.Seconds(0.9); // settled, and not yet the 1 s after it
                EXPECT_EQ(r.game->CurrentItem(), item) << "the next one comes 1 s after the settling";
                EXPECT_EQ(r.completed, 0);
            }
        }
        // The last item settles and the round ends without the 1 s wait.
        r.Seconds(0.4);
        // 0.4 s covers the settling but falls short of the pause, so a round that waited the full
        // second would still read 0 here.
        EXPECT_EQ(r.completed, 1);
        r.Seconds(3);
        EXPECT_EQ(r.completed, 1) << "once";
    }
}

TEST(BubbleExample, EmptyAndUnmatchedTargetsEndOrAreLeftOutWithALogLine) {
    {
        testsupport::LogCapture log;
        Round r({});
        // No frame runs between Start and the check, so completion has to come from inside Start.
        r.Start(false);
        EXPECT_EQ(r.completed, 1) << "no target: complete at once, no pick from an empty list";
        EXPECT_TRUE(log.Contains("no target waits"));
    }
    {
        testsupport::LogCapture log;
        Round r({7, 2});
        r.Start(true);
        EXPECT_TRUE(log.Contains("Target7"));
        // Target 7 has no template and drops out of the controller's list, leaving only target 2,
        // so a single placement ends the round.
        EXPECT_EQ(r.game->Targets().size(), 1u);
        ASSERT_NE(r.PlaceOffered(), nullptr);
        r.Seconds(1);
        EXPECT_EQ(r.completed, 1) << "the unmatched target is never waited for";
        EXPECT_TRUE(r.targets[0]->Available());
    }
    {
        // Only unmatched targets: nothing to offer.
        Round r({8, 9});
        r.Start(false);
        EXPECT_EQ(r.completed, 1);
        EXPECT_EQ(r.game->CurrentItem(), nullptr);
    }
}

TEST(BubbleExample, APresetIsOnExactlyWhenItsFourFlagsMatchThePanel) {
    // The settings are static and outlive a test, so they are reset here and again at the end, to
    // neither inherit nor leave a changed flag.
    BubbleDragAndDropSettings::Reset();
    int on = 0;
    // Each number from 0 to 15 is one mix of the four flags: 5, for instance, sets Preview and
    // ReturnToBubble and clears the other two. If a flag were ignored, two mixes would match
    // instead of one.
    for (int bits = 0; bits < 16; ++bits) {
        DragAndDropPreset preset;
        preset.Preview = bits & 1;
        preset.Outline = bits & 2;
        preset.ReturnToBubble = bits & 4;
        preset.HideBubble = bits & 8;
        on += preset.IsOn();
    }
    EXPECT_EQ(on, 1);
    DragAndDropPreset preset;
    // Only Preview differs from the preset's defaults. Once the panel's Preview is off too they
    // agree, so the other three defaults must equal the reset settings.
    preset.Preview = false;
    EXPECT_FALSE(preset.IsOn());
    BubbleDragAndDropSettings::Preview = false;
    BubbleDragAndDropSettings::AllOutlines = true; // not one of the preset's flags
    EXPECT_TRUE(preset.IsOn());
    BubbleDragAndDropSettings::Reset();
    EXPECT_TRUE(BubbleDragAndDropSettings::Preview);
    EXPECT_FALSE(BubbleDragAndDropSettings::AllOutlines);
}
