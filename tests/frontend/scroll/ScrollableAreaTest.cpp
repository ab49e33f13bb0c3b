/*
 * Drives a scroll area and its paged companion frame by frame with touches, mouse and wheel, then
 * checks offset, value, velocity and events. A drag moves the content with the finger, a lift
 * hands the last speed to a glide, and the glide comes to rest in the content, at one of its ends
 * or, with pages, on an item. Settle runs that glide out before final state is read. The offset
 * grows as the content moves left, so a finger moving towards negative x scrolls forward.
 */
#include "frontend/scroll/ScrollFixture.h"

#include "frontend/scroll/PageScrollableArea.h"
#include "frontend/scroll/ScrollableArea.h"

#include <cmath>

using namespace engine;
using frontend::PageScrollableArea;
using frontend::ScrollableArea;

namespace {
using Log = std::vector<std::string>;

// Five items every 15.5 units on a 72-unit content: each page is reachable.
struct PagedFixture : ScrollFixture {
    PageScrollableArea* pages = nullptr;
    std::vector<GameObject*> items;
    Log events;

    PagedFixture() {
        // The span is 72 - 10 = 62 = 4 * 15.5, so the last of the five items can be scrolled
        // exactly into place; with a shorter content the end would come before it.
        area->SetContentLength(72);
        pages = &root->AddComponent<PageScrollableArea>();
        for (int i = 0; i < 5; ++i)
            items.push_back(&world.CreateObject("page", &content->GetTransform()));
        pages->SetElements(items, 15.5f);
        // Subscribed after SetElements, so the log holds nothing that call may report.
        pages->OnPageChanged.Subscribe(*root,
                                       [this](int p) { events.push_back("page " + std::to_string(p)); });
        pages->OnPinToPageComplete.Subscribe(
            *root, [this](int p) { events.push_back("pinned " + std::to_string(p)); });
        Step();
    }
};

} // namespace

TEST_F(ScrollFixture, APressMustTravelPastTheThresholdToDragAndThenTakesTheButtonsPress) {
    struct Case {
        float move;
        bool drags;
    };
    for (const Case c : {Case{0.09f, false}, Case{0.11f, true}}) {
        SCOPED_TRACE(c.move);
        area->SetValue(0);
        // Drops earlier button events, so that the log compared below belongs to this case alone.
        TakeLog();
        Drag({0, 0}, {-c.move, 0});
        EXPECT_EQ(area->IsSwiping(), c.drags);
        // Once past the threshold the content takes the whole travel of 0.11, not just the part
        // beyond the threshold.
        EXPECT_NEAR(Offset(), c.drags ? c.move : 0.0f, 0.005f);
        Finger(SDL_FINGERUP, 1, {-c.move, 0});
        Step();
        ASSERT_TRUE(Settle());
        // A drag ends the button's press with a Release and no Click, while a move that stays
        // short still clicks.
        EXPECT_EQ(TakeLog(), c.drags ? (Log{"button.Down", "button.Release"})
                                     : (Log{"button.Down", "button.Click", "button.Release"}));
    }
}

TEST_F(ScrollFixture, ANarrowContentDoesNotDrag) {
    area->SetContentLength(10);
    Drag({0, 0}, {-3, 0});
    EXPECT_FALSE(area->IsSwiping());
    EXPECT_EQ(Offset(), 0);
    // The span is 10 - 10 = 0, so a plain offset over span would be 0 / 0; the value must read 0,
    // and NaN would fail here.
    EXPECT_EQ(area->Value(), 0);
}

TEST_F(ScrollFixture, PastTheEndsTheContentStretchesAndSnapsBackOrStopsWhenFixed) {
    area->SetVisibleAreaLength(4);
    area->SetContentLength(34); // the end is at 30
    struct Case {
        bool fixed;
        float startValue;
        float fingerMove;
        float whileDragged;
        float rest;
    };
    for (const Case c : {Case{false, 0, 2, -1.75f, 0}, Case{false, 1, -2, 31.75f, 30}, Case{true, 0, 2, 0, 0},
                         Case{true, 1, -2, 30, 30}}) {
        SCOPED_TRACE(testing::Message() << "fixed " << c.fixed << " from " << c.startValue);
        area->useFixedScroll = c.fixed;
        area->SetValue(c.startValue);
        Drag({0, 0}, {c.fingerMove, 0}, 4);
        // Pulled 2 units past an end, a stretching area gives way by 1.75, so the content lags
        // behind the finger: -1.75 lies before the start and 31.75 beyond the end at 30. A fixed
        // area stays on its end.
        EXPECT_NEAR(Offset(), c.whileDragged, 0.01f);
        Lift({c.fingerMove, 0});
        ASSERT_TRUE(Settle(120)); // a quick snap, not a slow crawl
        // Compared exactly: the snap must land on the end itself, not merely come close to it.
        EXPECT_EQ(Offset(), c.rest);
        EXPECT_EQ(area->SwipeVelocity(), 0);
    }
}

TEST_F(ScrollFixture, AFlickGlidesOnWithAVelocityThatDecaysWithTheFrameTime) {
    for (const double dt : {1.0 / 60, 1.0 / 20}) {
        SCOPED_TRACE(dt);
        area->SetValue(0);
        Drag({0, 0}, {-1, 0}, 2); // the last update moved the finger half a unit
        // Velocity counts units per update, not per second.
        ASSERT_NEAR(area->SwipeVelocity(), 0.5f, 0.005f);
        const float released = Offset();
        Lift({-1, 0}, dt);
        // The lift frame moves the content by velocity * dt * 20, using the speed from before the
        // decay, and then takes the share 2.5 * dt off the speed. At 1/60 that is 0.167 units with
        // 0.479 left; at 1/20 it is 0.5 units with 0.4375 left.
        EXPECT_NEAR(Offset(), released + 0.5f * static_cast<float>(dt) * 20, 0.005f);
        EXPECT_NEAR(area->SwipeVelocity(), 0.5f * (1 - 2.5f * static_cast<float>(dt)), 0.005f);
        ASSERT_TRUE(Settle());
        EXPECT_GT(Offset(), released + 0.5f);
        EXPECT_EQ(area->SwipeVelocity(), 0);
    }
}

TEST_F(ScrollFixture, AFrameWithoutTimeMovesNothingAndDividesByNothing) {
    Drag({0, 0}, {-1, 0}, 2);
    const float released = Offset();
    // A lift in a frame of zero length moves 0.5 * 0 * 20 = 0 and takes nothing off the speed, so
    // the glide is put off, not lost: it carries on in Settle once time passes.
    Lift({-1, 0}, 0);
    EXPECT_EQ(Offset(), released);
    EXPECT_NEAR(area->SwipeVelocity(), 0.5f, 0.005f);
    Step(0);
    EXPECT_TRUE(std::isfinite(Offset()));
    ASSERT_TRUE(Settle());
    EXPECT_GT(Offset(), released);
}

TEST_F(ScrollFixture, SettingTheValueWhileDraggingEndsTheDrag) {
    std::vector<float> seen;
    area->OnScroll.Subscribe(*root, [&](ScrollableArea& a) { seen.push_back(a.Value()); });
    Drag({0, 0}, {-2, 0});
    ASSERT_TRUE(area->IsSwiping());
    area->SetValue(0.5f);
    EXPECT_FALSE(area->IsSwiping());
    EXPECT_FALSE(area->IsPressed());
    // The finger is still down after its press was cancelled; neither its further motion nor its
    // lift may start a new drag.
    Finger(SDL_FINGERMOTION, 1, {-4, 0});
    Step();
    Lift({-4, 0});
    EXPECT_EQ(Offset(), 15); // half of the 30-unit span, untouched by the finger
    EXPECT_EQ(seen.back(), 0.5f);
}

TEST_F(ScrollFixture, TheWheelStepsATenthOnlyWhileTheMouseIsOver) {
    const auto wheel = [&](Sint32 steps) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        input.HandleEvent(e);
        Step();
    };
    area->SetValue(0.5f);
    wheel(-1); // the mouse is not over the area yet
    EXPECT_FLOAT_EQ(area->Value(), 0.5f);
    Mouse(SDL_MOUSEMOTION, {3, 3});
    Step();
    ASSERT_TRUE(area->IsHovered());
    wheel(-1);
    EXPECT_FLOAT_EQ(area->Value(), 0.6f);
    // Two steps in one event still move the value by a tenth, from 0.6 to 0.5: the sign of the
    // wheel counts, not its size.
    wheel(2);
    EXPECT_FLOAT_EQ(area->Value(), 0.5f);
    area->allowScrollWheel = false;
    wheel(1);
    EXPECT_FLOAT_EQ(area->Value(), 0.5f);
    area->allowScrollWheel = true;
    Mouse(SDL_MOUSEMOTION, {7, 0}); // off the area
    Step();
    wheel(1);
    EXPECT_FLOAT_EQ(area->Value(), 0.5f);
}

TEST_F(ScrollFixture, LengthChangesKeepTheOffsetAndIgnoreNonsense) {
    area->SetValue(0.5f); // offset 15 of 30
    area->SetContentLength(70);
    // The span is now 70 - 10 = 60, and the kept offset gives 15 / 60 = 0.25.
    EXPECT_FLOAT_EQ(area->Value(), 0.25f);
    EXPECT_FLOAT_EQ(Offset(), 15);
    // A length that is not a number is refused and the old one stays, whereas such a value sets
    // the area to 0.
    area->SetContentLength(NAN);
    area->SetValue(NAN);
    EXPECT_EQ(area->ContentLength(), 70);
    EXPECT_EQ(area->Value(), 0);
    area->SetContentLength(10);
    EXPECT_EQ(area->Value(), 0);
}

TEST_F(PagedFixture, ItemsAreLaidOutAtThePitch) {
    ASSERT_EQ(pages->ItemCount(), 5);
    EXPECT_FLOAT_EQ(items[3]->GetTransform().LocalPosition().x, 46.5f);
    EXPECT_EQ(pages->CurrentItemIndex(), 0);
}

TEST_F(PagedFixture, ADragEndingAtRestGlidesToTheNearestItemAtTheSlowestSpeed) {
    struct Case {
        float finger;
        int page;
        Log events;
    };
    // The second starts where the first left its page: the drag back to the first item reports it.
    for (const Case& c : {Case{-9, 1, {"page 1", "pinned 1"}}, Case{-6, 0, {"page 0", "pinned 0"}}}) {
        SCOPED_TRACE(c.finger);
        pages->MoveToPos(0);
        area->SetValue(0);
        Step();
        events.clear();
        // The midpoint between the first two items is 7.75: a drag to 9 goes on 6.5 units to 15.5,
        // and a drag to 6 goes back 6 units to 0.
        Drag({0, 0}, {c.finger, 0}, 6);
        Step(); // the finger rests for a frame: no speed left
        ASSERT_EQ(area->SwipeVelocity(), 0);
        Lift({c.finger, 0});
        EXPECT_TRUE(area->IsPinning());
        // 20 units a second: about 6.5 or 6 units take a third of a second.
        for (int i = 0; i < 16; ++i)
            Step();
        // The lift frame and these 16 make 17, just under the 18 frames that 6 units take at this
        // speed, so a jump or a faster glide would fail here.
        EXPECT_TRUE(area->IsPinning());
        ASSERT_TRUE(Settle(30));
        EXPECT_FLOAT_EQ(Offset(), 15.5f * static_cast<float>(c.page));
        EXPECT_EQ(pages->CurrentItemIndex(), c.page);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(PagedFixture, AFlingEndsExactlyOnAFartherItemReportingEachPagePassed) {
    Drag({0, 0}, {-3, 0}, 2); // 1.5 units in the last update
    Lift({-3, 0});
    ASSERT_TRUE(Settle());
    const int page = pages->CurrentItemIndex();
    EXPECT_GE(page, 1);
    EXPECT_FLOAT_EQ(Offset(), 15.5f * static_cast<float>(page));
    // How far the fling carries is left open, so the expected log is built from the page reached:
    // the pages from 1 up, once each and in order, then a single pin.
    Log expected;
    for (int p = 1; p <= page; ++p)
        expected.push_back("page " + std::to_string(p));
    expected.push_back("pinned " + std::to_string(page));
    EXPECT_EQ(events, expected);
}

TEST_F(PagedFixture, DegenerateTimeAndLengthsStillEndOnAnItem) {
    struct Case {
        double releaseDt;
        float visible;
    };
    // A release in a frame without time, a window without length, and both together. A division by
    // either zero could put NaN into the offset, which would then match no item.
    for (const Case c : {Case{0, 10}, Case{1.0 / 60, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.releaseDt << " " << c.visible);
        pages->MoveToPos(0);
        area->SetVisibleAreaLength(c.visible);
        area->SetValue(0);
        Step();
        Drag({0, 0}, {-3, 0}, 2);
        Lift({-3, 0}, c.releaseDt);
        ASSERT_TRUE(Settle());
        const int page = pages->CurrentItemIndex();
        EXPECT_FLOAT_EQ(Offset(), 15.5f * static_cast<float>(page));
        // Restored for the next pass, whose MoveToPos runs before that pass sets its own length.
        area->SetVisibleAreaLength(10);
    }
}

TEST_F(PagedFixture, MoveToPosTweensToAClampedPageThenEndsAndCallsBack) {
    Log order;
    pages->OnEndScroll.Subscribe(*root, [&] { order.push_back("end"); });
    int scrolls = 0;
    pages->OnScroll.Subscribe(*root, [&] { ++scrolls; });
    // Page 9 is clamped to the last one, 4, at 4 * 15.5 = 62, and the content stands at minus the
    // offset. The 33 frames last 0.55 seconds, enough for the tween of 0.5.
    pages->MoveToPos(9, 0.5f, [&] { order.push_back("callback"); });
    for (int i = 0; i < 33; ++i)
        Step();
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, -62);
    EXPECT_EQ(order, (Log{"end", "callback"}));
    EXPECT_GT(scrolls, 10);
    // Without a duration the move is done when the call returns, so the position is read with no
    // Step; -3 is clamped to page 0.
    pages->MoveToPos(-3);
    EXPECT_EQ(content->GetTransform().LocalPosition().x, 0);
}
