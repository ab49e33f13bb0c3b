/*
 * Drives touch objects and buttons with finger events and simulated clicks, then compares the
 * ordered log of their callbacks. The logging parts and the recording sound write to one shared
 * log, so an expectation checks order as well as presence. TakeLog() also empties that log, which
 * means each check sees only what happened since the one before. Availability, collider state,
 * enabling and the global input block are each switched in turn to show which of them stops a tap
 * and what is left of a press already begun.
 */
#include "ButtonTestParts.h"
#include "core/ui/AbstractButton.h"
#include "core/ui/InputBlockManager.h"
#include "engine/Container.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIPressAnimation.h"

#include <gtest/gtest.h>

using namespace buttontest;
using Log = std::vector<std::string>;

namespace {

// InputBlockManager keeps static state, and one test hands it this fixture's input system.
// Resetting before and after each test keeps a block or that input from reaching the next one.
struct TouchObjectTest : InputFixture {
    void SetUp() override { core::InputBlockManager::Reset(); }
    void TearDown() override { core::InputBlockManager::Reset(); }
};

} // namespace

TEST_F(TouchObjectTest, TapsThroughTheInputPathPressClickAndRelease) {
    auto& touch = MakeTouchable<LoggingTouch>(*this, "touch");
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), Log{"Presed"});
    EXPECT_TRUE(touch.IsPressed());
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    // The click is reported before the release, and the pressed state has ended once both have
    // run.
    EXPECT_EQ(TakeLog(), (Log{"Action", "Released"}));
    EXPECT_FALSE(touch.IsPressed());

    // Released off the object: no click.
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    // The finger lifts three units to the side, outside the object. The release is still reported
    // so that the press ends, but without an action.
    Finger(SDL_FINGERUP, 1, {3, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Presed", "Released"}));
}

TEST_F(TouchObjectTest, WhileUnavailableTouchesAreIgnoredAndThePressedStateKeepsItsValue) {
    auto& touch = MakeTouchable<LoggingTouch>(*this, "touch");
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    // Availability goes while the finger is down, so the release that follows is dropped and
    // IsPressed() stays true. Nothing clears it until the next full tap after availability
    // returns.
    touch.SetAvailability(false);
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), Log{"Presed"});
    EXPECT_TRUE(touch.IsPressed()) << "the release was ignored";
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());

    touch.SetAvailability(true);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"Presed", "Action", "Released"}));
    EXPECT_FALSE(touch.IsPressed());
}

TEST_F(TouchObjectTest, AvailabilitySwitchesThePressAnimationsAndDragFollowersOfTheObjectAndItsChildren) {
    engine::GameObject& o = world.CreateObject("touch");
    o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    o.AddComponent<engine::UIItem>();
    auto& press = o.AddComponent<engine::UIPressAnimation>();
    engine::GameObject& hidden = world.CreateObject("hidden", &o.GetTransform());
    // The child is inactive before the follower is added, so a search that skipped inactive
    // objects would miss it.
    hidden.SetActive(false);
    auto& drag = hidden.AddComponent<engine::UIDragFollower>();
    auto& touch = o.AddComponent<LoggingTouch>(log);

    touch.SetAvailability(false);
    EXPECT_FALSE(press.Enabled());
    EXPECT_FALSE(drag.Enabled()) << "an inactive child is switched too";
    touch.SetAvailability(true);
    EXPECT_TRUE(press.Enabled());
    EXPECT_TRUE(drag.Enabled());
}

TEST_F(TouchObjectTest, ColliderStateDecidesWhetherTapsLand) {
    auto& touch = MakeTouchable<LoggingTouch>(*this, "touch");
    ASSERT_NE(touch.Collider(), nullptr);
    // The touch object itself stays enabled here. Only the collider is switched, and without it
    // the tap finds nothing to hit.
    touch.SetColliderState(false);
    EXPECT_FALSE(touch.Collider()->Enabled());
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());
    touch.SetColliderState(true);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"Presed", "Action", "Released"}));
}

TEST_F(TouchObjectTest, WithoutItemOrColliderTheObjectIsInertAndAnItemAddedLaterIsHeard) {
    engine::GameObject& o = world.CreateObject("late");
    auto& touch = o.AddComponent<LoggingTouch>(log);
    EXPECT_EQ(touch.Collider(), nullptr);
    touch.SetColliderState(false); // nothing to switch
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());

    o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    o.AddComponent<engine::UIItem>();
    // The item was added after the component had been enabled, so it is not yet listened to. Going
    // off and on again makes the component pick up the item and its collider.
    touch.SetEnabled(false);
    touch.SetEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"Presed", "Action", "Released"}));
    EXPECT_NE(touch.Collider(), nullptr);
}

TEST_F(TouchObjectTest, ADisabledTouchObjectNoLongerListens) {
    auto& touch = MakeTouchable<LoggingTouch>(*this, "touch");
    touch.SetEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TouchObjectTest, ClickPlaysTheClickSoundBeforeTheActionUnlessSwitchedOffOrMissing) {
    struct Case {
        const char* name;
        bool touchSound;
        bool withSound;
        Log expected;
    };
    // The sound needs both the switch and a service. When it plays, it comes between the press and
    // the action; when either is absent, the other two steps run unchanged.
    const std::vector<Case> cases{
        {"sound on", true, true, {"ButtonPressed", "sound:ui_click", "ButtonAction"}},
        {"sound switched off", false, true, {"ButtonPressed", "ButtonAction"}},
        {"no sound service", true, false, {"ButtonPressed", "ButtonAction"}},
    };
    RecordingSound sound(log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& button = MakeTouchable<LoggingButton>(*this, c.name);
        button.SetTouchSound(c.touchSound);
        if (c.withSound) button.SetSoundManager(&sound);
        // The toolkit's simulated click (the back key's path) runs through the same forwarding as a tap.
        ASSERT_TRUE(button.UiItem()->SimulateClick());
        EXPECT_EQ(TakeLog(), c.expected);
        button.Owner().Destroy();
        // Destruction is carried out by the frame, so the old button is gone before the next case
        // makes its own at the same place.
        Frame();
    }
}

TEST_F(TouchObjectTest, ARealTapOnAButtonPlaysTheClickOnce) {
    RecordingSound sound(log);
    auto& button = MakeTouchable<LoggingButton>(*this, "button");
    button.SetSoundManager(&sound);
    // A real tap goes through press and release, and the single sound entry shows that only one of
    // the two steps plays it.
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"ButtonPressed", "sound:ui_click", "ButtonAction"}));
}

TEST_F(TouchObjectTest, SimulateClickRunsTheActionSilentlyEvenWhenUnavailable) {
    RecordingSound sound(log);
    auto& button = MakeTouchable<LoggingButton>(*this, "button");
    button.SetSoundManager(&sound);
    button.SetAvailability(false);
    // Calling the button directly runs the action alone: no press entry, no sound and no
    // availability check. A click on its UiItem() takes the whole path and does respect
    // availability.
    button.SimulateClick();
    EXPECT_EQ(TakeLog(), Log{"ButtonAction"});
    // The toolkit's click, by contrast, is held back by the availability.
    button.UiItem()->SimulateClick();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TouchObjectTest, InjectTakesTheClickSoundWhenBoundAndLeavesTheButtonSilentOtherwise) {
    RecordingSound sound(log);
    engine::Container bound(&world);
    bound.Bind<core::IButtonSound>().FromInstance(sound);
    // This container has no sound binding, so Inject must accept a missing service and leave the
    // button working without sound.
    engine::Container empty(&world);

    auto& withSound = MakeTouchable<LoggingButton>(*this, "with", {0, 0, 0});
    withSound.Inject(bound);
    auto& silent = MakeTouchable<LoggingButton>(*this, "silent", {0, 0, 1});
    silent.Inject(empty);

    withSound.UiItem()->SimulateClick();
    EXPECT_EQ(TakeLog(), (Log{"ButtonPressed", "sound:ui_click", "ButtonAction"}));
    silent.UiItem()->SimulateClick();
    EXPECT_EQ(TakeLog(), (Log{"ButtonPressed", "ButtonAction"}));
}

TEST_F(TouchObjectTest, BlockedInputCancelsAPressAndStopsTapsUntilUnblocked) {
    // The manager needs the input system to be able to cancel a press that is already held.
    core::InputBlockManager::SetInputSystem(&input);
    auto& button = MakeTouchable<LoggingButton>(*this, "button");
    engine::Trackable popup;

    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    // No frame runs between the block and the check, so the press has to end inside this call. The
    // later finger-up then has no press to complete and gives no click.
    core::InputBlockManager::SetInputState(popup, false);
    EXPECT_FALSE(button.IsPressed()) << "the held press ends at once";
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), Log{"ButtonPressed"}) << "no click while blocked";

    // The block belongs to the popup that set it, so the same object is passed to lift it.
    core::InputBlockManager::SetInputState(popup, true);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"ButtonPressed", "ButtonAction"}));
}
