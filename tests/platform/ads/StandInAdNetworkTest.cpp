/*
 * Tests the scripted ad network by itself, with no world or container: requests go in through Load
 * and Show, and Update is called with times chosen by hand. Update hands out what is due at the
 * given time and WaitIdle then waits for the worker. The callbacks write to a Journal, which also
 * keeps the thread they ran on, so a test can check place and time as well as content.
 */
#include "platform/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::StandInAdNetwork;
using platform::StandInDelivery;
using platform::StandInLoadOutcome;
using platform::StandInShowOutcome;
using platform::StandInZoneScript;

// Written from the main thread and from the network's worker, hence the lock. Tests read the
// vectors without it, so they must do so when no worker answer is under way, such as after
// WaitIdle.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> entries;
    // threads[i] is the thread that delivered entries[i]; both are pushed under one lock to keep
    // the indexes matched.
    std::vector<std::thread::id> threads;
    void Note(std::string e) {
        std::lock_guard lock(mutex);
        entries.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
};

StandInZoneScript Script(StandInLoadOutcome load, StandInDelivery delivery, double delay = 0) {
    StandInZoneScript s;
    s.load = load;
    s.delivery = delivery;
    s.loadDelay = delay;
    return s;
}

// The callbacks can run after this function returns, so they hold their own copy of the id. The
// journal is held by reference and must outlive any answer still to come.
void Load(StandInAdNetwork& network, const std::string& id, Journal& journal) {
    network.Load(id, {[&journal, id] { journal.Note("loaded " + id); },
                      [&journal, id](const std::string& error) { journal.Note("failed " + id + ": " + error); }});
}

// Where and when a load answer is delivered, per script.
TEST(StandInAdNetwork, DeliversLoadAnswersWhereAndWhenTheScriptSays) {
    const auto main = std::this_thread::get_id();
    struct Case {
        StandInZoneScript script;
        std::string answer;
        bool inCall;       // delivered inside Load
        bool onWorker;
        int framesBefore;  // frames (of 0.5 s) with no answer yet
    };
    StandInZoneScript fail = Script(StandInLoadOutcome::Fail, StandInDelivery::Worker);
    fail.failText = "no fill here";
    const std::vector<Case> cases{
        {Script(StandInLoadOutcome::Fill, StandInDelivery::Inline), "loaded z", true, false, 0},
        {Script(StandInLoadOutcome::Fill, StandInDelivery::NextFrame), "loaded z", false, false, 0},
        {Script(StandInLoadOutcome::Fill, StandInDelivery::Worker), "loaded z", false, true, 0},
        {fail, "failed z: no fill here", false, true, 0},
        {Script(StandInLoadOutcome::Fill, StandInDelivery::Worker, 1.0), "loaded z", false, true, 2},
    };
    for (const auto& c : cases) {
        StandInAdNetwork network;
        network.SetScript("z", c.script);
        Journal journal;
        Load(network, "z", journal);
        // Without an Update only the inline script has answered; a worker answer with no delay
        // waits for the first Update too.
        EXPECT_EQ(journal.entries.size(), c.inCall ? 1u : 0u);
        double now = 0;
        for (int i = 0; i < c.framesBefore; ++i) {
            // Stops just short of the due time. For the 1 s delay the two early frames end at
            // 0.499999 and 0.999998, so nothing may come yet; the next step reaches 1.499998 and
            // must bring the answer.
            network.Update(now += 0.5 - 1e-6);
            network.WaitIdle();
            EXPECT_TRUE(journal.entries.empty());
        }
        network.Update(now += 0.5);
        network.WaitIdle();
        // For the inline script, answered inside Load, this also shows that the Update brings no
        // second answer.
        ASSERT_EQ(journal.entries.size(), 1u) << c.answer;
        EXPECT_EQ(journal.entries[0], c.answer);
        // Compares two truth values: inline and next-frame answers must come on the calling
        // thread, worker answers on another.
        EXPECT_EQ(journal.threads[0] != main, c.onWorker) << c.answer;
    }
}

TEST(StandInAdNetwork, UnlistedZonesFollowTheDefaultAndNeverAnswersNothing) {
    StandInAdNetwork network;
    network.SetScript("*", Script(StandInLoadOutcome::Never, StandInDelivery::Worker));
    network.SetScript("listed", Script(StandInLoadOutcome::Fill, StandInDelivery::Inline));
    Journal journal;
    Load(network, "other", journal);
    Load(network, "listed", journal);
    for (int i = 0; i < 10; ++i) network.Update(i);
    network.WaitIdle();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"loaded listed"});
    // A request is recorded even if its zone never answers, and the list keeps the order of the
    // calls.
    EXPECT_EQ(network.LoadRequests(), (std::vector<std::string>{"other", "listed"}));
}

// Show outcomes: a rewarded advert earns its reward only through its close; a scripted close time closes it.
TEST(StandInAdNetwork, ShowOutcomes) {
    struct Case {
        StandInShowOutcome show;
        // Seconds until the advert closes by itself; a negative value keeps it open until
        // CloseShown is called.
        double closeAfter;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {StandInShowOutcome::Close, 0, {"showed", "closed"}},
        {StandInShowOutcome::Reward, 0, {"showed", "reward", "closed"}},
        {StandInShowOutcome::Fail, 0, {"failed"}},
        {StandInShowOutcome::Click, 0, {"showed", "clicked", "closed"}},
        {StandInShowOutcome::Reward, -1, {"showed"}}, // waits for its close button
    };
    for (const auto& c : cases) {
        StandInAdNetwork network;
        StandInZoneScript script;
        script.show = c.show;
        script.closeAfter = c.closeAfter;
        network.SetScript("z", script);
        Journal journal;
        // The callbacks go in by position: showed, reward, closed, failed, clicked. All of them
        // take no arguments here, so swapping two would still compile.
        network.Show("z", {[&] { journal.Note("showed"); }, [&] { journal.Note("reward"); },
                           [&] { journal.Note("closed"); }, [&] { journal.Note("failed"); },
                           [&] { journal.Note("clicked"); }});
        for (int i = 1; i <= 3; ++i) {
            network.Update(i);
            network.WaitIdle();
        }
        EXPECT_EQ(journal.entries, c.expected);
        // Up to here the open advert has only been shown. CloseShown brings the reward and then
        // the close, and a second call returns false because nothing is on screen any more.
        if (c.closeAfter < 0) {
            EXPECT_EQ(network.ShownZone(), "z");
            EXPECT_TRUE(network.CloseShown());
            network.Update(4);
            network.WaitIdle();
            EXPECT_EQ(journal.entries, (std::vector<std::string>{"showed", "reward", "closed"}));
            EXPECT_FALSE(network.CloseShown());
        }
    }
}

// Destroyed with answers on the worker and waiting for their time: none of them runs.
TEST(StandInAdNetwork, DestructionDropsWhatItStillHolds) {
    // Shared with the callbacks, so the counter lives as long as any of them, and atomic because
    // the worker increments it.
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        StandInAdNetwork network;
        network.SetScript("now", Script(StandInLoadOutcome::Fill, StandInDelivery::Worker));
        network.SetScript("later", Script(StandInLoadOutcome::Fill, StandInDelivery::Worker, 100));
        for (int i = 0; i < 50; ++i)
            network.Load(i % 2 ? "now" : "later", {[ran] { ++*ran; }, {}});
        // Of the 50 requests, the 25 odd ones use "now" and are due at time 1; the 25 even ones
        // are due only after 100 s.
        network.Update(1);
    }
    // An upper limit and not an exact count: the scope ends without WaitIdle, so the worker may
    // have run anything from none to all 25 due answers. More than 25 would mean that a "later"
    // answer had run.
    EXPECT_LE(ran->load(), 25);
}

} // namespace
