/*
 * Checks when the scheduler brings a hint up and takes it away, by running simulated seconds and
 * reading the inactivity count, the current delay and the hint's own counters. The fixture enters
 * a scene first, because Add and Controller() both resolve from the active scene's container. A
 * test then adds hints and steers the count through availability, a held finger, a popup or the
 * count itself. Checks sit just before and just after the delay, so they do not depend on one
 * exact frame.
 */
#include "HintRig.h"

#include "core/popups/PopupId.h"
#include "gameplay/tutorial/TapTutorialItem.h"
#include "gameplay/tutorial/VoiceTutorialItem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hinttest {
namespace {

using gameplay::BaseTutorialController;
using gameplay::TapTutorialItem;
using gameplay::VoiceTutorialItem;
using Hint = Counted<VoiceTutorialItem>;
using TapHint = Counted<TapTutorialItem>;

struct HintDelay : ::testing::Test, HintRig {
    HintDelay() { Enter("Familiarization"); }
};

TEST_F(HintDelay, WithNothingAvailableTheCountStaysAtZeroAndNothingShows) {
    TestTarget* target = nullptr;
    Hint& hint = Add<Hint>("Item", {0, 0, 0}, &target);
    // A target starts out available, so it is switched off before the first frame can count
    // anything.
    target->available = false;
    Seconds(10);
    EXPECT_EQ(Controller().UserInactiveTimer(), 0.0f);
    EXPECT_EQ(hint.shows, 0);
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), BaseTutorialController::BASE_TUTORIAL_TIMER);
}

TEST_F(HintDelay, AnAvailableHintShowsAfterFourSecondsAndAPressHidesItAndRestartsTheCount) {
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    // 3.9 s stays under the 4 s delay and 3.9 + 0.2 = 4.1 s passes it.
    Seconds(3.9);
    EXPECT_EQ(hint.shows, 0);
    Seconds(0.2);
    EXPECT_EQ(hint.shows, 1);
    EXPECT_EQ(Controller().ActiveTutorialItem(), &hint);
    // The count is already back at 0 with the hint up, so the time that led to this show is not
    // carried towards the next one.
    EXPECT_EQ(Controller().UserInactiveTimer(), 0.0f);

    // A UI item under the finger: pressed, the hint goes and the count starts over from 0.
    engine::GameObject& button = world.CreateObject("Button");
    // The button stands 3 units from the hint, so the finger at (3, 0) presses the button and not
    // the hint's own object.
    button.GetTransform().SetPosition({3, 0, 0});
    button.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    button.AddComponent<engine::UIItem>();
    Finger(SDL_FINGERDOWN, {3, 0});
    Frames(2);
    EXPECT_EQ(hint.hides, 1);
    EXPECT_FALSE(Controller().TutorialInProgress());
    Seconds(6); // held the whole time: no count
    EXPECT_EQ(Controller().UserInactiveTimer(), 0.0f);
    EXPECT_EQ(hint.shows, 1);
    Finger(SDL_FINGERUP, {3, 0});
    Seconds(3.9);
    EXPECT_EQ(hint.shows, 1);
    Seconds(0.2);
    EXPECT_EQ(hint.shows, 2);
}

TEST_F(HintDelay, OverridesSetTheDelayOnlyWhileAvailableAndTheSmallestWins) {
    TestTarget *plainTarget = nullptr, *tenTarget = nullptr, *sixTarget = nullptr;
    Add<Hint>("Plain", {0, 0, 0}, &plainTarget);
    TapHint& ten = Add<TapHint>("Ten", {1, 0, 0}, &tenTarget);
    ten.SetTimeOverride(true); // NewHelpTime's default: 10 s
    // No frame runs between these changes and the reads, so the delay has to follow the overrides
    // and the availability at the moment it is asked for.
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), 10.0f);
    TapHint& six = Add<TapHint>("Six", {2, 0, 0}, &sixTarget);
    six.SetTimeOverride(true);
    six.SetNewHelpTime(6);
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), 6.0f);
    sixTarget->available = false;
    // The plain hint is available too, and does not bring the 4 s back.
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), 10.0f);
    tenTarget->available = false;
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), 4.0f);
    plainTarget->available = false;
    EXPECT_FLOAT_EQ(Controller().TutorialTimer(), 4.0f);

    // In play: ten seconds of waiting before the tap hint (or the plain one) shows.
    tenTarget->available = plainTarget->available = true;
    // Six is still unavailable, so the smallest override left is 10: nothing at 9.9 s, a hint at
    // 10.1 s. Ten and Plain are both candidates by then, so the check does not ask which one was
    // picked.
    Seconds(9.9);
    EXPECT_FALSE(Controller().TutorialInProgress());
    Seconds(0.2);
    EXPECT_TRUE(Controller().TutorialInProgress());
}

TEST_F(HintDelay, AnOpenPopupHoldsTheCountAtZeroAndItStartsFromZeroWhenTheLastOneCloses) {
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    Seconds(3);
    manager->ShowPopup(core::PopupId::ExamplePopup);
    Settle();
    EXPECT_TRUE(manager->IsAnyPopupsOpened());
    Seconds(10);
    EXPECT_EQ(Controller().UserInactiveTimer(), 0.0f);
    EXPECT_EQ(hint.shows, 0);
    manager->ClosePopup();
    Settle();
    ASSERT_FALSE(manager->IsAnyPopupsOpened());
    // Had the 3 s from before the popup been kept, the count would reach 3 + 3.8 = 6.8 here and
    // the hint would be up already.
    Seconds(3.8);
    EXPECT_EQ(hint.shows, 0);
    Seconds(0.3);
    EXPECT_EQ(hint.shows, 1);
}

TEST_F(HintDelay, TheHintShowsInTheFirstUpdateWhoseCountIsStrictlyGreaterThanTheDelay) {
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    // The count is set directly because a sum of frame times would hardly land on exactly 4.
    Controller().SetUserInactiveTimer(4.0f);
    StepBy(0); // a frame that adds nothing: exactly the delay is not enough
    EXPECT_EQ(hint.shows, 0);
    // The next float above 4 is the smallest excess there is, so the two steps together pin the
    // comparison as greater than, not greater or equal.
    Controller().SetUserInactiveTimer(std::nextafter(4.0f, 5.0f));
    StepBy(0);
    EXPECT_EQ(hint.shows, 1);
}

TEST_F(HintDelay, AHundredBringsTheHintAtOnceOnlyWhenThatUpdateMayCount) {
    TestTarget* target = nullptr;
    Hint& hint = Add<Hint>("Item", {0, 0, 0}, &target);
    // Nothing available in that update: the count is set to 0 and the 100 is lost.
    target->available = false;
    Controller().SetUserInactiveTimer(100);
    Step();
    target->available = true;
    Step();
    // Had the 100 survived the update with nothing available, the hint would have come up in the
    // second step. Only a frame's worth of time may be left in the count.
    EXPECT_EQ(hint.shows, 0);
    EXPECT_LT(Controller().UserInactiveTimer(), 1.0f);
    // Kept: the hint shows in the next update.
    Controller().SetUserInactiveTimer(100);
    Step();
    EXPECT_EQ(hint.shows, 1);
}

TEST_F(HintDelay, CountingWithoutItemsShowsInTheFirstFrameSomethingBecomesAvailable) {
    Controller().SetCountTimeIfNoItems(true);
    TestTarget* target = nullptr;
    Hint& hint = Add<Hint>("Item", {0, 0, 0}, &target);
    target->available = false;
    // With this setting the count runs although nothing is available, so 6 s puts it past the
    // delay and one frame of availability is enough for the show.
    Seconds(6);
    EXPECT_GT(Controller().UserInactiveTimer(), 4.0f);
    target->available = true;
    Step();
    EXPECT_EQ(hint.shows, 1);
    // Unavailable again: a soft hide, and the count runs on.
    target->available = false;
    Step();
    EXPECT_EQ(hint.hides, 1);
    // A hide that restarted the count would leave it near 0 here, not above 4.
    EXPECT_GT(Controller().UserInactiveTimer(), 4.0f);
}

TEST_F(HintDelay, AHintThatBecomesUnavailableIsHiddenAndAnotherCanShowLater) {
    TestTarget *first = nullptr, *second = nullptr;
    Hint& a = Add<Hint>("A", {0, 0, 0}, &first);
    Hint& b = Add<Hint>("B", {1, 0, 0}, &second);
    // With B switched off, A is the only candidate and the first show is certain to be A.
    second->available = false;
    Seconds(4.1);
    ASSERT_EQ(Controller().ActiveTutorialItem(), &a);
    first->available = false;
    second->available = true;
    // Both targets flip before the same frame. A goes, but B does not take its place at once: it
    // waits out a delay of its own.
    Step();
    EXPECT_EQ(a.hides, 1);
    EXPECT_FALSE(Controller().TutorialInProgress());
    Seconds(4.1);
    EXPECT_EQ(Controller().ActiveTutorialItem(), &b);
}

TEST_F(HintDelay, ADestroyedHintLeavesTheSchedulerAndNothingPointsAtIt) {
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    Seconds(4.1);
    ASSERT_TRUE(Controller().TutorialInProgress());
    hint.Owner().Destroy();
    // The hint reference may dangle from this step on, so the checks below read only the
    // controller.
    Step();
    EXPECT_FALSE(Controller().TutorialInProgress());
    EXPECT_TRUE(Controller().TutorialItems().empty());
    // Five seconds is longer than the delay. With an empty list the count must stay at 0 and no
    // update may touch the destroyed hint.
    Seconds(5);
    EXPECT_EQ(Controller().UserInactiveTimer(), 0.0f);
}

} // namespace
} // namespace hinttest
