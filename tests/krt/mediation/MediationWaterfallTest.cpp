/*
 * Drives load passes over scripted zones and checks which zones are asked, in which order, and
 * which are loaded when a pass completes. The tests install first, then give the network its
 * scripts and only then call Start, because the first request can go out inside Start. Time is
 * virtual: RunUntil steps frames until a log line or a state appears, with a limit somewhat above
 * what the pass needs. Beyond the plain order, the tests cover late and missing answers, freezing,
 * runs on the desktop and teardown with answers outstanding.
 */
#include "MediationFixture.h"

#include <map>
#include <ostream>
#include <thread>

namespace mediationtest {
namespace {

using platform::StandInDelivery;
using platform::StandInLoadOutcome;
using platform::StandInZoneScript;
using Strings = std::vector<std::string>;

// Leaves load at its default, which the tests count on being a successful load. The delay is in
// seconds.
StandInZoneScript Fill(StandInDelivery delivery = StandInDelivery::Worker, double delay = 0) {
    StandInZoneScript s;
    s.delivery = delivery;
    s.loadDelay = delay;
    return s;
}
StandInZoneScript Fail(StandInDelivery delivery = StandInDelivery::Worker) {
    StandInZoneScript s = Fill(delivery);
    s.load = StandInLoadOutcome::Fail;
    s.failText = "scripted failure";
    return s;
}
// With no answer coming, a pass gets beyond such a zone by its time-out alone.
StandInZoneScript Never() {
    StandInZoneScript s;
    s.load = StandInLoadOutcome::Never;
    return s;
}

struct PassCase {
    std::string name;
    // Keyed by zone id; "*" holds the script for ids that are not listed.
    std::map<std::string, StandInZoneScript> scripts;
    // All load requests of the pass in order, so it also shows that the zones further down were
    // not asked.
    Strings tried;
    // Taken when the completion line appears; an answer that comes later is not in it.
    Strings loadedAtCompletion;
};
std::ostream& operator<<(std::ostream& out, const PassCase& c) {
    return out << c.name;
}

class WaterfallPass : public MediationFixture, public ::testing::WithParamInterface<PassCase> {};

// Four rewarded zones A to D, two to cache: which are tried, which end loaded.
TEST_P(WaterfallPass, TriesZonesInOrderUntilTwoAreLoaded) {
    const auto& c = GetParam();
    Install();
    // Install makes the network and Start may send the first request, so the scripts have to be
    // set between the two.
    for (const auto& [id, script] : c.scripts) Network().SetScript(id, script);
    Start(Record({Entry(AdType::Rewarded, {"A", "B", "C", "D"})}));

    // A silent zone costs 10 s and no case here has more than one, so 25 s is ample.
    ASSERT_TRUE(RunUntil([&] { return Logged("Waterfall completed: Rewarded"); }, 25));
    EXPECT_EQ(Network().LoadRequests(), c.tried);
    EXPECT_EQ(Loaded(AdType::Rewarded), c.loadedAtCompletion);
    EXPECT_EQ(Count("Waterfall started: Rewarded"), 1u);
    // Each answer is relayed to the facade as the zone's own id.
    if (!c.loadedAtCompletion.empty()) {
        // The relay to the facade may come after the completion line, so it gets two more frames.
        Frames(2);
        EXPECT_TRUE(Logged("AdMob<" + c.loadedAtCompletion.front() + "> on loaded: Rewarded"));
    }
}

// In SecondAnswersAfterItsTimeOut, A loads, B is given up at 10 s although its answer is due at 12
// s, and C loads as the second zone. D is therefore not asked, and B is not loaded yet at
// completion.
INSTANTIATE_TEST_SUITE_P(
    Zones, WaterfallPass,
    ::testing::Values(
        PassCase{"AllFillFromTheWorker", {{"*", Fill()}}, {"A", "B"}, {"A", "B"}},
        PassCase{"AllFillInline", {{"*", Fill(StandInDelivery::Inline)}}, {"A", "B"}, {"A", "B"}},
        PassCase{"AllFillNextFrame", {{"*", Fill(StandInDelivery::NextFrame)}}, {"A", "B"}, {"A", "B"}},
        PassCase{"SecondFails", {{"*", Fill()}, {"B", Fail()}}, {"A", "B", "C"}, {"A", "C"}},
        PassCase{"SecondFailsInline", {{"*", Fill()}, {"B", Fail(StandInDelivery::Inline)}}, {"A", "B", "C"}, {"A", "C"}},
        PassCase{"SecondNeverAnswers", {{"*", Fill()}, {"B", Never()}}, {"A", "B", "C"}, {"A", "C"}},
        PassCase{"SecondAnswersAfterItsTimeOut", {{"*", Fill()}, {"B", Fill(StandInDelivery::Worker, 12)}},
                 {"A", "B", "C"}, {"A", "C"}},
        PassCase{"AllFail", {{"*", Fail()}}, {"A", "B", "C", "D"}, {}},
        PassCase{"OnlyTheLastFills", {{"*", Fail(StandInDelivery::NextFrame)}, {"D", Fill()}}, {"A", "B", "C", "D"}, {"D"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MediationFixture, ALateAnswerLeavesItsZoneLoadedForTheNextPass) {
    Install();
    Network().SetScript("*", Fill());
    // 12 s is beyond the 10 s time-out, so B answers about two seconds after the pass has moved on
    // to C.
    Network().SetScript("B", Fill(StandInDelivery::Worker, 12));
    Start(Record({Entry(AdType::Rewarded, {"A", "B", "C", "D"})}));
    ASSERT_TRUE(RunUntil([&] { return Logged("Waterfall completed: Rewarded"); }, 25));
    // B's late answer brings the loaded zones to three, one more than a pass aims for, and nothing
    // is released until the next pass.
    ASSERT_TRUE(RunUntil([&] { return Loaded(AdType::Rewarded).size() == 3; }, 5));
    EXPECT_EQ(Loaded(AdType::Rewarded), (Strings{"A", "B", "C"}));

    // The next pass counts A and B and releases C, which is further down.
    ASSERT_TRUE(RunUntil([&] { return Count("Waterfall completed: Rewarded") == 2; }, 61));
    EXPECT_EQ(Loaded(AdType::Rewarded), (Strings{"A", "B"}));
    // Still the three requests of the first pass: the second found A and B loaded and had nothing
    // to ask for.
    EXPECT_EQ(Network().LoadRequests(), (Strings{"A", "B", "C"}));
}

TEST_F(MediationFixture, CompletionReleasesLoadedZonesFurtherDown) {
    Install();
    Network().SetScript("*", Fill());
    // With A failing, the first pass goes on to B and C and stops there, so D is not loaded.
    Network().SetScript("A", Fail());
    Start(Record({Entry(AdType::Interstitial, {"A", "B", "C", "D"})}));
    ASSERT_TRUE(RunUntil([&] { return Logged("Waterfall completed: Interstitial"); }, 25));
    EXPECT_EQ(Loaded(AdType::Interstitial), (Strings{"B", "C"}));

    // On the next pass A loads and B, still loaded, makes two; C is now surplus and is released.
    Network().SetScript("A", Fill());
    ASSERT_TRUE(RunUntil([&] { return Count("Waterfall completed: Interstitial") == 2; }, 61));
    EXPECT_EQ(Loaded(AdType::Interstitial), (Strings{"A", "B"}));
}

// The time-out counts unscaled time: a paused game still gives a silent network up after 10 s.
TEST_F(MediationFixture, TimeOutComesAtTenSecondsEvenAtTimeScaleZero) {
    Install();
    world.SetTimeScale(0);
    Network().SetScript("*", Fill());
    Network().SetScript("A", Never());
    const double started = world.GetTime().unscaledTime;
    Start(Record({Entry(AdType::Rewarded, {"A", "B", "C"})}));
    // No frame has run yet, so the first request went out inside Start. That is why the start time
    // is taken before it.
    ASSERT_EQ(Network().LoadRequests(), Strings{"A"});
    ASSERT_TRUE(RunUntil([&] { return Network().LoadRequests().size() == 2; }, 12));
    const double waited = world.GetTime().unscaledTime - started;
    // The tiny tolerance allows for rounding in the summed frame times; the three frames in the
    // upper limit allow for the time-out being noticed only when a frame runs.
    EXPECT_GE(waited, 10.0 - 1e-9);
    EXPECT_LE(waited, 10.0 + 3 * engine::VirtualClock::FrameSeconds);
}

// An answer that comes in the very frame its time-out falls due moves the pass on once: whichever of the
// two acts first, the next zone (which never answers) keeps its own full time-out.
TEST_F(MediationFixture, AnAnswerInItsTimeOutsFrameStepsThePassOnce) {
    Install();
    Network().SetScript("*", Fill());
    Network().SetScript("A", Fill(StandInDelivery::Inline, 10));
    Network().SetScript("B", Never());
    const double started = world.GetTime().unscaledTime;
    Start(Record({Entry(AdType::Rewarded, {"A", "B", "C", "D"})}));
    ASSERT_TRUE(RunUntil([&] { return Network().LoadRequests().size() == 3; }, 25));
    // A uses up its 10 s and B must then get 10 s of its own, so C cannot be asked before 20 s. If
    // A's answer and its time-out both moved the pass on, C would be asked about 10 s too early.
    EXPECT_GE(world.GetTime().unscaledTime - started, 20.0 - 1e-9);
    ASSERT_TRUE(RunUntil([&] { return Logged("Waterfall completed: Rewarded"); }, 15));
    EXPECT_EQ(Count("Waterfall completed: Rewarded"), 1u);
    // The late answer left A loaded either way.
    EXPECT_EQ(Loaded(AdType::Rewarded).front(), "A");
}

TEST_F(MediationFixture, WaterfallStateOffFreezesThePassAndOnLetsItGoOn) {
    Install();
    Network().SetScript("*", Fill());
    Network().SetScript("A", Never());
    Start(Record({Entry(AdType::Rewarded, {"A", "B", "C"})}));
    Frames(2);
    Controller().SetWaterfallState(false);
    // Has to last longer than A's 10 s time-out, or the missing second request would say nothing
    // about the freeze.
    Frames(15 * 60);
    EXPECT_EQ(Network().LoadRequests(), Strings{"A"});
    EXPECT_FALSE(Logged("Waterfall completed: Rewarded"));
    // A load asked for during the freeze starts no second pass; the frozen one still counts as
    // running.
    Controller().Reward()->Load(true);
    EXPECT_TRUE(Logged("Waterfall not started: Rewarded, already in process"));

    Controller().SetWaterfallState(true);
    Frames(2);
    // A's time-out is overdue by now, so B follows within two frames and not after another 10 s.
    // The count is a minimum because B may already have answered and C been asked.
    ASSERT_GE(Network().LoadRequests().size(), 2u);
    EXPECT_EQ(Network().LoadRequests()[1], "B");
    ASSERT_TRUE(RunUntil([&] { return Logged("Waterfall completed: Rewarded"); }, 25));
    EXPECT_EQ(Loaded(AdType::Rewarded), (Strings{"B", "C"}));
}

// The desktop and the editor load only the built-in back-fill; network zones are skipped.
TEST_F(MediationFixture, DesktopAndEditorRunsLoadNoNetworkZone) {
    for (auto platform : {engine::RuntimePlatform::Linux, engine::RuntimePlatform::Editor}) {
        // Both platforms run in one fixture, and the completion line of the first run would
        // otherwise satisfy the check of the second.
        lines.clear();
        Install(true, platform);
        Network().SetScript("*", Fill());
        Start(Record({Entry(AdType::Rewarded, {"A", "B"})}));
        Frames(3);
        // A pass that skips its zones still completes, though it has loaded nothing.
        EXPECT_TRUE(Logged("Waterfall completed: Rewarded"));
        EXPECT_TRUE(Network().LoadRequests().empty());
        EXPECT_FALSE(Facade().IsAvailable(AdType::Rewarded));
        Uninstall();
    }
}

// The network's worker may still hold answers when the run ends: none of them reaches anything.
TEST_F(MediationFixture, AnswersHeldByTheWorkerWhenTheContainerGoesRunNothing) {
    Install();
    Network().SetScript("*", Fill());
    Start(Record({Entry(AdType::Rewarded, {"A", "B"}), Entry(AdType::Interstitial, {"C", "D"})}));
    world.Step(engine::VirtualClock::FrameSeconds); // answers handed to the worker, not waited for
    Uninstall();
    Frames(3);
    // There is no value to compare: the test passes if the frames after teardown run without a
    // late answer calling into destroyed objects.
    SUCCEED();
}

} // namespace
} // namespace mediationtest
