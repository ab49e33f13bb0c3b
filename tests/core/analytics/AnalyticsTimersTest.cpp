/*
 * Checks how play time is measured and sorted for the timed analytics events. The first tests
 * cover the range tables, which turn seconds into a bucket name, and the scene names that go with
 * them. The rest run the timers component in a real world, where each stepped frame adds its
 * length to the timers that are running. Timers marked as saved travel as JSON through a
 * preference store, so those tests rebuild store and world on one file and compare what comes
 * back.
 */
#include "core/analytics/AdvanceEventsData.h"
#include "core/analytics/AnalyticsAdvanceEventsTimers.h"
#include "core/analytics/AnalyticsTimeRanges.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// One step in seconds, so 60 frames make one second in the sums below.
constexpr double Frame = 1.0 / 60.0;

// Turns the ranges into plain pairs, which EXPECT_EQ can compare and print.
std::vector<std::pair<int, int>> Borders(const core::AnalyticsTimeRanges& ranges) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : ranges.Diapasons())
        out.emplace_back(r.LowBorder, r.HighBorder);
    return out;
}

// A border belongs to the range above it: 359.9 is still less_360, while 360 is already 360_420.
// The last range has no upper end, so 3e9, which no int can hold, and infinity both land in
// 660_plus. Negative times and NaN get the error name.
TEST(AnalyticsTimeRangesTest, BucketsOfTheCycleAndScreenTables) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto& cycle = core::AdvanceEventsData::CycleTimeRanges();
    const auto& screen = core::AdvanceEventsData::ScreenTimeRanges();
    const struct {
        const core::AnalyticsTimeRanges& table;
        double time;
        const char* bucket;
    } cases[] = {
        {cycle, 0, "less_360"},
        {cycle, 359.9, "less_360"},
        {cycle, 360, "360_420"},
        {cycle, 659.99, "600_660"},
        {cycle, 660, "660_plus"},
        {cycle, 100000, "660_plus"},
        {cycle, INT_MAX, "660_plus"},
        {cycle, 3e9, "660_plus"},
        {cycle, inf, "660_plus"},
        {cycle, -1, "diapason_error"},
        {cycle, -inf, "diapason_error"},
        {cycle, nan, "diapason_error"},
        {screen, 14, "less_15"},
        {screen, 15, "15_30"},
        {screen, 75, "75_plus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(c.table.GetDiapason(c.time), c.bucket);
    }
}

// A border is kept only if it is not negative and is higher than the last one kept. For {10, -5,
// 20} the -5 is dropped with one warning and 20 is compared with 10, giving 0 to 10, 10 to 20 and
// 20 upwards.
TEST(AnalyticsTimeRangesTest, NegativeAndNotRisingBordersAreSkippedWithAWarning) {
    const struct {
        std::vector<int> borders;
        std::vector<std::pair<int, int>> ranges;
        int warnings;
    } cases[] = {
        {{10, -5, 20}, {{0, 10}, {10, 20}, {20, INT_MAX}}, 1},
        {{20, 10}, {{0, 20}, {20, INT_MAX}}, 1},
        {{20, 20, 30}, {{0, 20}, {20, 30}, {30, INT_MAX}}, 1},
        {{}, {{0, INT_MAX}}, 0},
        {{-1, -2}, {{0, INT_MAX}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.borders));
        // Made anew for each case and before the table, because the warnings come from the table's
        // constructor and are counted per case.
        testsupport::LogCapture logs;
        const core::AnalyticsTimeRanges ranges(c.borders);
        EXPECT_EQ(Borders(ranges), c.ranges);
        EXPECT_EQ(static_cast<int>(logs.Lines().size()), c.warnings);
    }
    // The names follow the borders that were kept, so a skipped one leaves no gap: 15 falls
    // between 10 and 20.
    const core::AnalyticsTimeRanges skipped({10, -5, 20});
    EXPECT_EQ(skipped.GetDiapason(15), "10_20");
    EXPECT_EQ(skipped.GetDiapason(25), "20_plus");
}

TEST(AnalyticsTimeRangesTest, TheTimedEventsNameTheMainMenuButNotTheStartUpScene) {
    const auto& ids = core::AdvanceEventsData::ScenesIds();
    EXPECT_EQ(ids.at(core::LevelId::MainMenu), "MainMenu");
    EXPECT_EQ(ids.at(core::LevelId::Rinkle), "Rinkle");
    EXPECT_EQ(ids.count(core::LevelId::Logo), 0u);
    // Pins the size too, so a scene added to the map has to be added here on purpose.
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(core::AdvanceEventsData::CurrentGameCycleId, "0");
}

// The timers on a real preference store in a temporary folder; a "restart" makes the store and the world
// again on the same file.
class AnalyticsTimersTest : public ::testing::Test {
protected:
    AnalyticsTimersTest() { Restart(); }
    // The world goes first because the timers in it were made with a reference to the store.
    ~AnalyticsTimersTest() override {
        world.reset();
        prefs.reset();
    }

    void Restart() {
        if (world) world->Shutdown();
        world.reset();
        // The old store is closed before the new one opens. A plain assignment would build the new
        // store while the old one still had the same file open.
        prefs.reset();
        prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
        world = std::make_unique<engine::World>();
    }
    // The component takes up the stored timers as it is made, so a test must put its value into
    // the store before this call.
    core::AnalyticsAdvanceEventsTimers& Make() {
        return world->CreateObject("Timers").AddComponent<core::AnalyticsAdvanceEventsTimers>(*prefs);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(Frame);
    }
    nlohmann::json Stored() const {
        // With exceptions off, broken text gives a discarded value that is not an object, so a
        // test fails on its own check instead of on a throw.
        return nlohmann::json::parse(prefs->GetString(core::AnalyticsAdvanceEventsTimers::TimersPrefs, ""), nullptr,
                                     false);
    }

    // Declared first and so removed last, after the store has let go of its file.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::World> world;
};

// 30 frames run, 60 pass while paused and 30 more run, so the timer holds 60 frames, or one
// second. Completing an absent timer gives 0 rather than an error.
TEST_F(AnalyticsTimersTest, OnlyRunningFramesCount) {
    auto& timers = Make();
    timers.StartTimer("level", false);
    Frames(30);
    timers.PauseTimer("level");
    Frames(60);
    timers.ContinueTimer("level");
    Frames(30);
    timers.PauseTimer("unknown"); // ignored
    EXPECT_NEAR(timers.CompleteTimer("level"), 60 * Frame, 1e-9);
    EXPECT_EQ(timers.Timers().count("level"), 0u) << "completing removes it";
    EXPECT_EQ(timers.CompleteTimer("level"), 0);

    // Starting an existing timer starts it from 0, running, and keeps how it was first made.
    timers.StartTimer("menu", true);
    Frames(10);
    timers.PauseTimer("menu");
    // Started again while paused and with the flag turned round: the ten frames are forgotten and
    // it runs, but it stays a saved timer.
    timers.StartTimer("menu", false);
    EXPECT_EQ(timers.Timers().at("menu").TimerValue(), 0);
    EXPECT_TRUE(timers.Timers().at("menu").Saved());
    Frames(6);
    EXPECT_NEAR(timers.Timers().at("menu").TimerValue(), 6 * Frame, 1e-9);

    timers.StartTimer("other", false);
    timers.StopTimer("menu");
    // Only "other" is left, which shows that stopping one timer doesn't touch its neighbours.
    EXPECT_EQ(timers.Timers().size(), 1u);
    timers.StopAllTimers();
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(AnalyticsTimersTest, SavedTimersGoOnAfterAnAppPauseAndARestartAndTheOthersDoNot) {
    auto& timers = Make();
    timers.StartTimer("cycle", true);
    timers.StartTimer("screen", false);
    timers.StartTimer("pausedCycle", true);
    Frames(120);
    timers.PauseTimer("pausedCycle");
    // Pausing the world is what writes the timers. The stored value is read straight after it,
    // with no frame in between.
    world->SetPaused(true);
    const nlohmann::json stored = Stored();
    ASSERT_TRUE(stored.is_object());
    EXPECT_TRUE(stored.contains("cycle"));
    EXPECT_TRUE(stored.contains("pausedCycle"));
    EXPECT_FALSE(stored.contains("screen")) << "a timer started without the saved flag is left out";
    // Puts the values on disk before the store is closed and opened again.
    prefs->Flush();

    Restart();
    auto& again = Make();
    // "cycle" and "pausedCycle" return and "screen" does not.
    ASSERT_EQ(again.Timers().size(), 2u);
    EXPECT_NEAR(again.Timers().at("cycle").TimerValue(), 2.0, 1e-9);
    EXPECT_FALSE(again.Timers().at("cycle").Paused());
    EXPECT_TRUE(again.Timers().at("pausedCycle").Paused());
    Frames(60);
    // 120 frames before the restart and 60 after make 3 seconds. The paused timer keeps the 2
    // seconds it had, because its paused state was stored as well.
    EXPECT_NEAR(again.CompleteTimer("cycle"), 3.0, 1e-9);
    EXPECT_NEAR(again.CompleteTimer("pausedCycle"), 2.0, 1e-9);
}

TEST_F(AnalyticsTimersTest, ALongTimerStillGrowsByEachFrame) {
    // 2^24 s: a float sum stops growing by a sixtieth here.
    prefs->SetString(core::AnalyticsAdvanceEventsTimers::TimersPrefs, R"({"long": {"value": 16777216, "paused": false}})");
    auto& timers = Make();
    Frames(6);
    // Six sixtieths add 0.1. Doubles near 2^24 lie about 4e-9 apart, so the rounding of six
    // additions stays far inside the tolerance.
    EXPECT_NEAR(timers.Timers().at("long").TimerValue(), 16777216.1, 1e-6);
}

// One bad entry discards the whole value: in the row with "ok" and "a" the good timer is dropped
// too, because "a" has a number where a bool belongs.
TEST_F(AnalyticsTimersTest, ADamagedStoredValueReadsAsNoTimersWithALogLine) {
    const char* damaged[] = {
        "",
        "not json",
        "[]",
        "{\"a\": 5}",
        "{\"a\": {\"value\": \"12\", \"paused\": false}}",
        "{\"a\": {\"value\": 12}}",
        "{\"ok\": {\"value\": 1, \"paused\": false}, \"a\": {\"value\": 1, \"paused\": 0}}",
        "{\"a\": {\"value\": 1, \"paused\": false}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        prefs->SetString(core::AnalyticsAdvanceEventsTimers::TimersPrefs, text);
        // Has to exist before Make, since the log line is written while the component reads the
        // store.
        testsupport::LogCapture logs;
        auto& timers = Make();
        EXPECT_TRUE(timers.Timers().empty());
        EXPECT_TRUE(logs.Contains("ANALYTICS_TIMERS"));
        // The old timers are destroyed and a frame is stepped, so they are out of the way before
        // the next value is tried.
        timers.Owner().Destroy();
        Frames(1);
    }
    // Stored under another type.
    prefs->SetInt(core::AnalyticsAdvanceEventsTimers::TimersPrefs, 7);
    testsupport::LogCapture logs;
    auto& timers = Make();
    EXPECT_TRUE(timers.Timers().empty());
    EXPECT_TRUE(logs.Contains("ANALYTICS_TIMERS"));

    // Nothing stored at all is the empty default, without a word.
    prefs->DeleteKey(core::AnalyticsAdvanceEventsTimers::TimersPrefs);
    // A second capture, because the first already holds the line from the wrongly typed value.
    testsupport::LogCapture quiet;
    EXPECT_TRUE(Make().Timers().empty());
    EXPECT_TRUE(quiet.Lines().empty());
}

} // namespace
