/*
 * Drives the popup stack through the harness and checks its events, backdrop, camera and input
 * blocking. The usual pattern is to call the manager, run frames, compare the whole event list and
 * clear it for the next step. A show event marks the start of a show, the caller's callback comes
 * when the animation ends, and a hide or close event follows that callback. Calls made while a
 * popup animates wait in a queue, so checks before and after Settle() see different states. Two
 * tests build their own harness; the others share one fixture class.
 */
#include "PopupHarness.h"
#include "core/device/DeviceInfo.h"
#include "engine/device/DeviceServices.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace popuptest;
using core::PopupId;

namespace {

// gtest makes a new fixture for each test, so each one starts with an empty stack and an empty
// event list. Deriving from the harness lets the tests use its members by name.
struct PopupStackFixture : ::testing::Test, PopupHarness {};

using Events = std::vector<std::string>;

} // namespace

TEST_F(PopupStackFixture, ShowOverShowHidesTheFirstAndCloseBringsItBack) {
    manager->ShowPopup(PopupId::ExamplePopup, Note("shown A"));
    Settle();
    auto* a = Top();
    ASSERT_NE(a, nullptr);
    // The bottom popup sits at z 80 and the next one 5 lower, at 75.
    EXPECT_EQ(DepthOf(0), 80.0f);
    EXPECT_EQ(events, (Events{"show ExamplePopup", "shown A"}));
    events.clear();

    // No frame runs between this call and the check after it: the call only starts hiding the
    // first popup.
    manager->ShowPopup(PopupId::ExamplePopup1, Note("shown B"));
    EXPECT_TRUE(a->IsShown()) << "the first slides away before the second comes";
    Settle();
    ASSERT_EQ(manager->StackSize(), 2);
    EXPECT_FALSE(a->IsShown());
    EXPECT_FALSE(a->Owner().ActiveSelf()) << "a hidden popup stays on the stack, inactive";
    EXPECT_EQ(DepthOf(1), 75.0f);
    EXPECT_TRUE(manager->IsAnyPopupsOpened());
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup1);
    // The second's show starts inside the first's hide callback, before the hide event.
    EXPECT_EQ(events, (Events{"show ExamplePopup1", "hide ExamplePopup", "shown B"}));
    events.clear();

    // Closing the second popup is enough to bring the first one back; no show is asked for.
    manager->ClosePopup(Note("closed B"));
    Settle();
    EXPECT_EQ(manager->StackSize(), 1);
    EXPECT_EQ(Top(), a);
    EXPECT_TRUE(a->IsShown());
    EXPECT_TRUE(a->Owner().ActiveSelf());
    // The first popup's show starts before the second's callback and close event, the same order
    // as when the second one came.
    EXPECT_EQ(events, (Events{"show ExamplePopup", "closed B", "close ExamplePopup1"}));
}

TEST_F(PopupStackFixture, ClosingTheLastPopupFadesTheBackdropSwitchesTheCameraOffAndRestoresTheMusic) {
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    EXPECT_TRUE(Camera().CameraEnabled());
    EXPECT_NEAR(DummyAlpha(), 0.7f, 1e-4);
    // The music goes down to half over 0.1 s when a popup comes, and the close below must send
    // exactly one change back to full.
    EXPECT_EQ(volumes, (std::vector<std::string>{"bgmusic=0.5/0.1"}));
    volumes.clear();
    events.clear();

    manager->ClosePopup(Note("closed"));
    // The slide fills 12 frames at 60 a second, and the thirteenth leaves room for its end to be
    // handled.
    Frames(13); // the window's 0.2 s slide
    EXPECT_EQ(events, (Events{"closed", "close ExamplePopup"}));
    EXPECT_EQ(volumes, (std::vector<std::string>{"bgmusic=1.0/0.1"}));
    EXPECT_FALSE(manager->IsAnyPopupsOpened());
    EXPECT_FALSE(Camera().BlockColliderEnabled())
        << "touches reach the scene as soon as the last popup is gone";
    EXPECT_TRUE(Camera().CameraEnabled()) << "the camera stays for the backdrop's fade";
    // Twenty frames have run since the close, a third of a second. By then the fade must be over
    // and the camera off.
    Frames(7);
    EXPECT_NEAR(DummyAlpha(), 0.0f, 1e-4);
    EXPECT_FALSE(Camera().CameraEnabled());
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup);
}

TEST_F(PopupStackFixture, ShowOverAHiddenPopupGoesOnTopWithoutAnotherHide) {
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    // Hiding slides the window out but keeps its place on the stack, unlike a close.
    manager->HidePopup(Note("hidden"));
    Settle();
    EXPECT_EQ(events, (Events{"show ExamplePopup", "hidden", "hide ExamplePopup"}));
    EXPECT_TRUE(manager->IsAnyPopupsOpened()) << "a hidden popup still counts as open";
    events.clear();

    manager->ShowPopup(PopupId::ExamplePopup1);
    Settle();
    EXPECT_EQ(events, (Events{"show ExamplePopup1"}));
    // The hidden popup still takes a place, so the new one gets the second depth, 75, and not 80.
    EXPECT_EQ(manager->StackSize(), 2);
    EXPECT_EQ(DepthOf(1), 75.0f);

    // Hidden popups below can go without animation; the shown one stays.
    manager->RemoveAllFromStack();
    EXPECT_EQ(manager->StackSize(), 1);
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup1);
}

TEST_F(PopupStackFixture, OnlyWindowsDimTheSceneAndTheBackdropFollowsTheStack) {
    // A full-screen popup over a window keeps the window's backdrop, and closing it leaves it.
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    manager->ShowPopup(PopupId::Settings);
    Settle();
    // A full-screen popup brings no backdrop of its own, so this 0.7 is the window's, kept while
    // the window is covered.
    EXPECT_NEAR(DummyAlpha(), 0.7f, 1e-4);
    manager->ClosePopup();
    Settle();
    EXPECT_NEAR(DummyAlpha(), 0.7f, 1e-4);
    manager->ClosePopup();
    Settle();

    // A window over a full-screen popup brings the backdrop; closing it fades the backdrop but keeps touches
    // off the scene, as the full-screen popup is still there.
    manager->ShowPopup(PopupId::Settings);
    Settle();
    EXPECT_NEAR(DummyAlpha(), 0.0f, 1e-4);
    EXPECT_TRUE(Camera().BlockColliderEnabled()) << "every kind of popup blocks the scene";
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    EXPECT_NEAR(DummyAlpha(), 0.7f, 1e-4);
    manager->ClosePopup();
    Settle();
    EXPECT_NEAR(DummyAlpha(), 0.0f, 1e-4);
    EXPECT_TRUE(Camera().BlockColliderEnabled());
    EXPECT_EQ(manager->LastPopupId(), PopupId::Settings);
}

// The stack is window, full-screen, window. Closing the top window fades the backdrop although
// another window lies at the bottom, while a full-screen popup opened straight over a window keeps
// it. The alpha thus depends on the step just taken and not on the stack's contents alone.
TEST_F(PopupStackFixture, AWindowThatComesBackFromUnderAFullScreenPopupDimsTheSceneAgain) {
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    manager->ShowPopup(PopupId::Settings);
    Settle();
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    manager->ClosePopup();
    Settle();
    EXPECT_NEAR(DummyAlpha(), 0.0f, 1e-4) << "the full-screen popup is on top";
    manager->ClosePopup();
    Settle();
    ASSERT_EQ(manager->StackSize(), 1);
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup);
    // The backdrop has to come back with the window itself, as no new show is asked for here.
    EXPECT_NEAR(DummyAlpha(), 0.7f, 1e-4);
    EXPECT_TRUE(Camera().BlockColliderEnabled());
}

TEST_F(PopupStackFixture, ASceneLoadDropsEveryPopupSilentlyAndTheNextStartsAtTheBottomAgain) {
    int callbacks = 0;
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    manager->ShowPopup(PopupId::ExamplePopup1);
    Settle();
    manager->ShowPopup(PopupId::Settings);
    Settle();
    ASSERT_EQ(manager->StackSize(), 3);
    // A Ref turns false once its object is destroyed, so the test can ask about the popups after
    // the load without touching freed objects.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int i = 0; i < 3; ++i)
        objects.emplace_back(&manager->PopupAt(i)->Owner());

    // A close and a show under way when the load starts never finish.
    manager->ClosePopup([&] { ++callbacks; });
    // The close is still animating, so this show waits in the queue. The load has to drop both a
    // running call and a waiting one.
    manager->ShowPopup(PopupId::ExamplePopup, [&] { ++callbacks; });
    events.clear();
    changer->StartLoadLevel(core::LevelId::Familiarization, false);
    // Checked before any frame runs: the stack and the queue are emptied and input is given back
    // within the call that starts the load.
    EXPECT_FALSE(manager->IsAnyPopupsOpened());
    EXPECT_FALSE(manager->IsAnimating());
    EXPECT_EQ(manager->PendingCalls(), 0u);
    EXPECT_TRUE(input.InputEnabled());
    EXPECT_FALSE(Camera().BlockColliderEnabled());
    // Longer than the 25 frames or so that a close with a popup below takes, so a leftover
    // animation would have had time to call back.
    Frames(30);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(events, Events{});
    for (auto& o : objects)
        EXPECT_FALSE(o) << "destroyed";
    EXPECT_FALSE(Camera().CameraEnabled());

    manager->ShowPopup(PopupId::ExamplePopup1);
    Settle();
    ASSERT_EQ(manager->StackSize(), 1);
    // Back at 80, so popups that were dropped no longer count towards the depth.
    EXPECT_EQ(DepthOf(0), 80.0f);
}

TEST_F(PopupStackFixture, IdsTheFactoryCannotMakeAreLoggedAndShowNothing) {
    struct Case {
        PopupId id;
        std::string logged;
    };
    // Three different points of failure: Win has no record, Language has a record but no template,
    // and Preview has a template whose object has no screen.
    const std::vector<Case> cases{
        {PopupId::Win, "Popup with id: Win not found in dictionary"},
        {PopupId::Language, "Popup with id: Language has no template at path: Test/NotRegistered"},
        {PopupId::Preview,
         "Popup with id: Preview AbstractPopupScreen component not found with path: Test/NoScreen"},
    };
    // Over a shown popup too: it must stay where it is.
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    events.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.id));
        // A new capture for each case, so a message from one case cannot satisfy the next.
        testsupport::LogCapture log;
        bool called = false;
        manager->ShowPopup(c.id, [&] { called = true; });
        Settle();
        EXPECT_TRUE(log.Contains(c.logged));
        // A show that fails drops its callback. Code that waits for the callback will wait for
        // ever.
        EXPECT_FALSE(called);
        // Not even a hide event: the failure is found before the popup on top is sent away.
        EXPECT_EQ(events, Events{});
        EXPECT_EQ(manager->StackSize(), 1);
        EXPECT_TRUE(Top()->IsShown());
    }
}

TEST_F(PopupStackFixture, TheFirstRecordOfAnIdWins) {
    manager->ShowPopup(PopupId::Rate);
    Settle();
    // The two records of Rate lead to different screen classes, so the type tells which record was
    // used.
    EXPECT_NE(dynamic_cast<TestWindow*>(Top()), nullptr);
}

// Uses no fixture, because each case needs a harness of its own with nothing left from the case
// before.
TEST(PopupInput, IsBlockedExactlyWhileAPopupAnimates) {
    struct Case {
        std::string name;
        std::function<void(PopupHarness&)> prepare;
        std::function<void(PopupHarness&)> act;
        // A window slides in 12 frames, a full-screen popup fades in 24; an animation started by another's
        // end begins with the next tween update, a frame later.
        int blockedFrames;
    };
    // Where one popup makes way for another the parts add up: 12 frames out, 1 for the handover
    // and 12 in make 25.
    const std::vector<Case> cases{
        {"show", [](PopupHarness&) {}, [](PopupHarness& h) { h.manager->ShowPopup(PopupId::ExamplePopup); },
         12},
        {"show over show",
         [](PopupHarness& h) {
             h.manager->ShowPopup(PopupId::ExamplePopup);
             h.Settle();
         },
         [](PopupHarness& h) { h.manager->ShowPopup(PopupId::ExamplePopup1); }, 25},
        {"close with a popup below",
         [](PopupHarness& h) {
             h.manager->ShowPopup(PopupId::ExamplePopup);
             // Made while the first show is still running, so it waits in the queue; the one
             // Settle() after it runs both.
             h.manager->ShowPopup(PopupId::ExamplePopup1);
             h.Settle();
         },
         [](PopupHarness& h) { h.manager->ClosePopup(); }, 25},
        {"close of the last",
         [](PopupHarness& h) {
             h.manager->ShowPopup(PopupId::ExamplePopup);
             h.Settle();
         },
         [](PopupHarness& h) { h.manager->ClosePopup(); }, 12},
        {"hide",
         [](PopupHarness& h) {
             h.manager->ShowPopup(PopupId::ExamplePopup);
             h.Settle();
         },
         [](PopupHarness& h) { h.manager->HidePopup(); }, 12},
        {"full-screen show", [](PopupHarness&) {},
         [](PopupHarness& h) { h.manager->ShowPopup(PopupId::Settings); }, 24},
        {"unknown id", [](PopupHarness&) {}, [](PopupHarness& h) { h.manager->ShowPopup(PopupId::Win); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PopupHarness h;
        c.prepare(h);
        // Input must be free before the act, or frames left from the preparation would be counted
        // too.
        ASSERT_TRUE(h.input.InputEnabled());
        c.act(h);
        int blocked = 0;
        // More than twice the longest case, so input also has to stay free after the animation.
        for (int i = 0; i < 60; ++i) {
            // Compared before each step, so the state right after the call is covered and the
            // first blocked frame is counted.
            EXPECT_EQ(h.input.InputEnabled(), !h.manager->IsAnimating());
            if (!h.input.InputEnabled()) ++blocked;
            h.Step();
        }
        // Allows one frame either way for where an animation's end falls.
        EXPECT_NEAR(blocked, c.blockedFrames, 1);
        EXPECT_TRUE(h.input.InputEnabled());
    }
}

TEST_F(PopupStackFixture, CallsMadeWhileAPopupAnimatesRunInOrderAfterIt) {
    // A show during a show opens after it; a close during that show closes the popup just arrived.
    manager->ShowPopup(PopupId::ExamplePopup, Note("shown A"));
    manager->ShowPopup(PopupId::ExamplePopup1, Note("shown B"));
    manager->ClosePopup(Note("closed"));
    EXPECT_EQ(manager->StackSize(), 1);
    // The first show is running and not counted, so the second show and the close make two.
    EXPECT_EQ(manager->PendingCalls(), 2u);
    // One call is enough, as Settle() also waits for queued calls. The three animations take about
    // 12 + 25 + 25 = 62 frames, within its limit of 120.
    Settle();
    EXPECT_EQ(events, (Events{"show ExamplePopup", "shown A", "show ExamplePopup1", "hide ExamplePopup",
                              "shown B", "show ExamplePopup", "closed", "close ExamplePopup1"}));
    EXPECT_EQ(manager->StackSize(), 1);
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup);
    EXPECT_TRUE(Top()->IsShown());

    // What a callback asks for waits for the end of the animation it belongs to.
    events.clear();
    // The callback runs before the close event, yet the show it asks for starts after that event,
    // because the close still counts as running.
    manager->ClosePopup([this] {
        events.push_back("closed A");
        manager->ShowPopup(PopupId::ExamplePopup1, Note("shown again"));
    });
    Settle();
    EXPECT_EQ(events, (Events{"closed A", "close ExamplePopup", "show ExamplePopup1", "shown again"}));
    // The closed popup has left the stack by the time the new one is placed, so the new one is at
    // the bottom.
    EXPECT_EQ(DepthOf(0), 80.0f);
}

TEST_F(PopupStackFixture, AWindowThatAsksBeforeClosingStaysWhenRefused) {
    // This id leads to the window that stores the two answers and calls neither by itself.
    manager->ShowPopup(PopupId::ConfirmExit);
    Settle();
    auto* asking = dynamic_cast<AskingWindow*>(Top());
    ASSERT_NE(asking, nullptr);
    events.clear();

    manager->ClosePopup(Note("closed"));
    EXPECT_FALSE(input.InputEnabled()) << "waiting for the answer";
    ASSERT_TRUE(asking->pendingNo);
    // A refusal gives input back at once, without a frame, and drops the caller's callback.
    asking->pendingNo();
    EXPECT_TRUE(input.InputEnabled());
    Settle();
    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(asking->IsShown());

    // A second request after a refusal stores a new pair of answers. The list below holds one
    // "closed", so the refused request's callback is not kept for later.
    manager->ClosePopup(Note("closed"));
    asking->pendingYes();
    Settle();
    EXPECT_EQ(events, (Events{"closed", "close ConfirmExit"}));
    EXPECT_FALSE(manager->IsAnyPopupsOpened());
}

TEST_F(PopupStackFixture, EmptyStackCallsDoNothing) {
    bool called = false;
    manager->ClosePopup([&] { called = true; });
    manager->HidePopup([&] { called = true; });
    // Index 0 is out of range here, as the stack has no popups.
    manager->RemovePopupFromStack(0);
    manager->RemovePenultPopupFromStack();
    manager->RemoveAllFromStack();
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(events, Events{});
    // An empty stack answers ExamplePopup even when no popup was ever shown, so this id alone does
    // not prove that one is open.
    EXPECT_EQ(manager->LastPopupId(), PopupId::ExamplePopup);
    EXPECT_TRUE(input.InputEnabled());
}

TEST_F(PopupStackFixture, RemovingPopupsByIndexKeepsTheOthersAndClearsUpAfterTheLast) {
    // The second and third shows wait in the queue, and one Settle() runs all three.
    manager->ShowPopup(PopupId::ExamplePopup);
    manager->ShowPopup(PopupId::ExamplePopup1);
    manager->ShowPopup(PopupId::Rate);
    Settle();
    events.clear();
    // Indexes outside 0 to 2 are ignored and leave the three popups alone.
    manager->RemovePopupFromStack(5);
    manager->RemovePopupFromStack(-1);
    EXPECT_EQ(manager->StackSize(), 3);
    // Takes out index 1 of 0 to 2, so Rate moves down from index 2 to index 1.
    manager->RemovePenultPopupFromStack();
    ASSERT_EQ(manager->StackSize(), 2);
    EXPECT_EQ(manager->PopupAt(0)->GetPopupData().PopupId, PopupId::ExamplePopup);
    EXPECT_EQ(manager->LastPopupId(), PopupId::Rate);
    // Goes from the top down, so index 0 still names the same popup after the first removal.
    manager->RemovePopupFromStack(1);
    manager->RemovePopupFromStack(0);
    EXPECT_FALSE(Camera().BlockColliderEnabled()) << "no popup left to block the scene for";
    Frames(10);
    EXPECT_FALSE(Camera().CameraEnabled());
    // Removal from the stack is silent: neither hide nor close events are sent, unlike a close.
    EXPECT_EQ(events, Events{});
}

// Builds its own harness, since the fixture always uses the default options with sound on.
TEST(PopupSound, WithoutASoundServiceTheStackWorksSilently) {
    PopupHarness::Options silent;
    silent.sound = false;
    PopupHarness h(silent);
    ASSERT_EQ(h.sound, nullptr);
    h.manager->ShowPopup(PopupId::ExamplePopup);
    h.Settle();
    h.manager->ClosePopup();
    h.Settle();
    EXPECT_EQ(h.events, (std::vector<std::string>{"show ExamplePopup", "close ExamplePopup"}));
}

TEST_F(PopupStackFixture, TheWorkOfADroppedPopupNeverRunsAgain) {
    manager->ShowPopup(PopupId::Push);
    Settle();
    manager->HidePopup(Note("hidden")); // its hide is under way when the load starts
    // Three of the hide's 12 frames, so the load comes in the middle of it.
    Frames(3);
    // Proves that the work did run. Without these two checks, counters stuck at zero would pass
    // the comparison below.
    ASSERT_GT(BusyWindow::taskSteps, 0);
    ASSERT_GT(BusyWindow::tweenSteps, 0);
    changer->StartLoadLevel(core::LevelId::Familiarization, false);
    // Saved after the load has started, so any later step of the task or the tween shows up as a
    // difference.
    const int tasks = BusyWindow::taskSteps, tweens = BusyWindow::tweenSteps;
    Frames(40);
    EXPECT_EQ(BusyWindow::taskSteps, tasks);
    EXPECT_EQ(BusyWindow::tweenSteps, tweens);
    // The hide was cut off, so neither its callback nor its hide event may appear.
    EXPECT_EQ(events, (Events{"show Push"}));
}

TEST_F(PopupStackFixture, ArgumentsReachTheScreenByType) {
    testsupport::LogCapture log;
    bool acted = false;
    // The empty braces are the callback, which is not needed here. The arguments are matched by
    // type, so their order does not matter between different types.
    manager->ShowPopup(PopupId::ExamplePopup, {},
                       core::PopupArgs(
                           42, [&] { acted = true; }, std::string("extra")));
    Settle();
    auto* window = dynamic_cast<TestWindow*>(Top());
    ASSERT_NE(window, nullptr);
    // The number went to the int handler and the lambda to the action handler, while the string is
    // reported and dropped without stopping the show.
    EXPECT_EQ(window->number, 42);
    ASSERT_TRUE(window->action);
    window->action();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(log.Contains("takes no argument of type")) << "a string has no injection point";

    // Each point takes one argument: a second number has nowhere to go.
    testsupport::LogCapture second;
    // Two arguments of one type: the first takes the handler, so the window keeps 1 and the 2 is
    // reported.
    manager->ShowPopup(PopupId::ExamplePopup1, {}, core::PopupArgs(1, 2));
    Settle();
    EXPECT_EQ(dynamic_cast<TestWindow*>(Top())->number, 1);
    EXPECT_TRUE(second.Contains("takes no argument of type"));
}

TEST_F(PopupStackFixture, ASceneWithoutAFactoryShowsNothingAndPopupsGoWithTheFactoryThatMadeThem) {
    manager->ShowPopup(PopupId::ExamplePopup);
    Settle();
    // Held as a Ref, because the load destroys the object and a plain pointer could not show that.
    engine::Ref<engine::GameObject> made(&Top()->Owner());
    // A load that bypasses the scene switcher: the factory's scene container is disposed with the scene.
    world.LoadScene("Practice");
    Frames(2);
    EXPECT_FALSE(manager->HasFactory());
    EXPECT_FALSE(manager->IsAnyPopupsOpened());
    EXPECT_FALSE(made);

    bool called = false;
    // Without a factory the call ends at once: no popup, no callback, and input is not left
    // blocked.
    manager->ShowPopup(PopupId::ExamplePopup, [&] { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager->IsAnyPopupsOpened());
    EXPECT_TRUE(input.InputEnabled());

    world.LoadScene("MainMenu");
    Frames(2);
    EXPECT_TRUE(manager->HasFactory()) << "the next scene's factory registers when its container starts";
}

TEST_F(PopupStackFixture, ThePopupCameraFitsTheScreenAsTheShownPopupAsksForItsAspectClass) {
    struct Case {
        // The longer side over the shorter one decides the class: 1280 by 720 is 1.78 and stays
        // below, while 1440 by 720 is exactly 2 and already belongs to the 2:1 class.
        int width, height;
        engine::CameraAutoScale expected;
    };
    // The window asks for fit-width below the 2:1 class and fit-height from it on.
    const std::vector<Case> cases{{1024, 768, engine::CameraAutoScale::FitWidth},
                                  {1280, 720, engine::CameraAutoScale::FitWidth},
                                  {1440, 720, engine::CameraAutoScale::FitHeight},
                                  {2170, 1000, engine::CameraAutoScale::FitHeight},
                                  {720, 1560, engine::CameraAutoScale::FitHeight}}; // 2.17:1 held upright
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::DeviceServices device;
        // Has to come before the DeviceInfo below is made, or the case would run with another
        // screen's shape.
        device.SetScreenOverride(engine::ScreenInfo{c.width, c.height, 160});
        const core::DeviceInfo info(device); // the device's shape is read when it is made
        manager->ShowPopup(PopupId::ParentalCustomization);
        Settle();
        ASSERT_TRUE(Camera().GetCamera()->ResolutionOverride().has_value());
        EXPECT_EQ(Camera().GetCamera()->ResolutionOverride()->autoScale, c.expected);
        // Closed again for each case, so the next show has to pick its fit anew for the next
        // screen.
        manager->ClosePopup();
        Settle();
    }
    // The shape is static data, so the last case's upright screen would outlast the loop.
    core::DeviceInfo::ResetScreenData();
}

TEST_F(PopupStackFixture, PopupsAnimateWhileTheGameTimeIsStopped) {
    world.SetTimeScale(0);
    manager->ShowPopup(PopupId::ExamplePopup, Note("shown"));
    manager->ShowPopup(PopupId::Settings, Note("shown full-screen"));
    // About 50 frames are needed: 12 for the first show, 12 to hide it, 24 for the full-screen
    // fade and a few for handovers. With the game time at 0, animations tied to it would not move
    // at all.
    Frames(60);
    EXPECT_EQ(events, (Events{"show ExamplePopup", "shown", "show Settings", "hide ExamplePopup",
                              "shown full-screen"}));
    EXPECT_FALSE(manager->IsAnimating());
    world.SetTimeScale(1);
}
