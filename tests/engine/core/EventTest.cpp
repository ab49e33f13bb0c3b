/*
 * Drives Event through its public calls: handlers are subscribed, Raise runs them, and counters or
 * string logs show which ones ran and in what order. A handler ends in one of two ways: through
 * the Subscription handle that Subscribe returns, or through the death of a Trackable owner passed
 * as the first argument. Some tests end or add handlers from inside a running Raise, so the
 * expected result depends on the order of subscription.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;

namespace {
struct Owner : engine::Trackable {};
} // namespace

TEST(Event, ARaiseAfterTheLastSubscriptionEndedRunsNothing) {
    Event<int> e;
    e.Raise(1); // none yet
    int calls = 0;
    auto s = e.Subscribe([&](int) { ++calls; });
    e.Raise(2);
    s.Reset();
    e.Raise(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(Event, HandlersRunInSubscriptionOrderWithArguments) {
    Event<int, std::string> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = e.Subscribe([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, HandlerRemovedDuringRaiseIsSkippedAndAddedOneWaitsForNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    // Both handles exist before the first handler is made, because its lambda captures them by
    // reference and changes them while Raise is running.
    Subscription second;
    Subscription late;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        if (!late.Active()) late = e.Subscribe([&] { calls.push_back("late"); });
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // By now the late handle is active, so the first handler does not subscribe again and the log
    // gains one "late".
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, SubscriptionUnsubscribesWhenItDiesAndMayOutliveTheEvent) {
    int calls = 0;
    Subscription kept;
    {
        Event<> e;
        {
            auto temporary = e.Subscribe([&] { ++calls; });
        }
        kept = e.Subscribe([&] { ++calls; });
        e.Raise();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(kept.Active());
    kept.Reset(); // after the event died: harmless
}

TEST(Event, OwnedHandlerStopsWhenItsOwnerDies) {
    Event<> e;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    e.Subscribe(*owner, [&] { ++calls; });
    e.Raise();
    owner.reset();
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(Event, ADeadOwnersHandlerLetsGoOfItsCapturesAtTheNextSubscription) {
    Event<> e;
    auto captured = std::make_shared<int>(0);
    auto owner = std::make_unique<Owner>();
    // The lambda copies the shared pointer, so the stored handler accounts for the second
    // reference; the count falls back to 1 only when the handler itself is destroyed.
    e.Subscribe(*owner, [captured] { ++*captured; });
    EXPECT_EQ(captured.use_count(), 2);
    owner.reset();
    Owner other;
    e.Subscribe(other, [] {});
    EXPECT_EQ(captured.use_count(), 1) << "a handler that can never run again still holds what it captured";
}

TEST(Event, OwnerDestroyedByAnEarlierHandlerOfTheSameRaiseIsSkipped) {
    Event<> e;
    auto owner = std::make_unique<Owner>();
    int ownedCalls = 0;
    auto killer = e.Subscribe([&] { owner.reset(); });
    // This must be subscribed after the killer, so that the owner dies earlier in the same raise,
    // and before that raise, while *owner can still be dereferenced.
    e.Subscribe(*owner, [&] { ++ownedCalls; });
    e.Raise();
    EXPECT_EQ(ownedCalls, 0);
}
