/*
 * Tests the service that measures foreground time per session and in total, and reports a finished
 * session in minutes. Two clocks are in play: world frames add to the timers, while the hand-moved
 * wall clock measures how long the app was away. Pausing the world stores the session, and
 * resuming compares the wall clock with the moment of the pause to decide whether a new session
 * begins. Values pass between runs through the preference store, so several tests write keys
 * before the service is made or reopen the store afterwards.
 */
#include "core/time/AppTimeCounterService.h"
#include "core/install/AppTimeCounterInstaller.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <unistd.h>
#include <vector>

using core::AppTimeCounterService;
using namespace std::chrono_literals;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Starts at a fixed moment and moves just through Advance, so stepping frames does not lengthen an
// absence.
class ManualWallClock final : public core::IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    // Takes fractional seconds, cast to the system clock's tick; a negative duration sets the
    // clock back.
    void Advance(std::chrono::duration<double> d) {
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }

private:
    std::chrono::system_clock::time_point _now = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1};
};

// A real store on a temporary folder, a world and a hand-moved wall clock; the service is made like the
// installer makes it, on a persistent object of its own.
struct SessionFixture : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<engine::PreferenceStore> prefs;
    engine::World world;
    ManualWallClock clock;
    // Null until Make runs; the component belongs to its object in the world.
    AppTimeCounterService* service = nullptr;
    std::vector<float> interrupts;
    engine::Subscription sub;

    void SetUp() override {
        // Parameterized tests have names like "Test/Away119s", and the slash would turn the folder
        // name into a nested path.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        // The process id keeps test processes running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("session-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.db");
    }
    void TearDown() override {
        // The order matters: the service holds a reference to the store, so the world goes first,
        // then the store closes its file, then the folder is removed.
        world.Shutdown();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    // Subscribes before Initialize, because Initialize may already report the session stored by an
    // earlier run and that event would otherwise be missed.
    void Make() {
        service = &world.CreatePersistentObject("AppTimeCounterService")
                       .AddComponent<AppTimeCounterService>(*prefs, &clock);
        sub = service->OnSessionInterrupt.Subscribe([this](float minutes) { interrupts.push_back(minutes); });
        service->Initialize();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
    // The clock must move before the world resumes, since the length of the absence is judged at
    // the resume. Frames run while paused must not count as play.
    void GoAway(std::chrono::duration<double> away, int framesWhileAway = 0) {
        world.SetPaused(true);
        Frames(framesWhileAway);
        clock.Advance(away);
        world.SetPaused(false);
    }
};

struct AbsenceCase {
    const char* name;
    double awaySeconds;
    bool interrupts;
};
// googletest finds this by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const AbsenceCase& c, std::ostream* os) {
    *os << c.name;
}

struct SessionAbsence : SessionFixture, ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(SessionAbsence, OnlyALongAbsenceEndsTheSession) {
    const AbsenceCase c = GetParam();
    Make();
    Frames(600); // 10 s
    GoAway(std::chrono::duration<double>(c.awaySeconds), 30);

    // Holds in both branches, as the session's 10 s are recorded whether or not the absence ends
    // it.
    EXPECT_NEAR(service->LastSessionTimer(), 10.0, 1e-3);
    if (c.interrupts) {
        ASSERT_EQ(interrupts.size(), 1u);
        EXPECT_NEAR(interrupts[0], 10.0 / 60.0, 1e-5);
        EXPECT_EQ(service->CurrentSessionTimer(), 0.0);
    } else {
        EXPECT_TRUE(interrupts.empty());
        EXPECT_NEAR(service->CurrentSessionTimer(), 10.0, 1e-6)
            << "frames while away are not foreground time";
    }
    Frames(60);
    // Sixty more frames give 1 s in a new session or 10 + 1 = 11 s in a continued one; the total
    // is 11 s either way.
    EXPECT_NEAR(service->CurrentSessionTimer(), c.interrupts ? 1.0 : 11.0, 1e-6);
    EXPECT_NEAR(service->TotalSessionTimer(), 11.0, 1e-3);
}

// The limit itself does not end a session: 120 s continues it and 121 s ends it.
INSTANTIATE_TEST_SUITE_P(
    Away, SessionAbsence,
    ::testing::Values(AbsenceCase{"Away119s", 119, false}, AbsenceCase{"Away120s", 120, false},
                      AbsenceCase{"Away121s", 121, true}, AbsenceCase{"AwayThreeDays", 3 * 86400, true},
                      // The clock set back by the user: the size of the jump counts.
                      AbsenceCase{"ClockBack121s", -121, true}, AbsenceCase{"ClockBack60s", -60, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, AResumeWithoutAPauseOfThisRunCountsAsALongAbsence) {
    world.SetPaused(true);
    Make(); // made while away: it never saw the pause
    world.SetPaused(false);
    ASSERT_EQ(interrupts.size(), 1u);
    // No frame has run since Make, so the reported session is exactly zero minutes long.
    EXPECT_EQ(interrupts[0], 0.0f);
}

TEST_F(SessionFixture, UnscaledTimeCountsWhenTheGameIsSlowedOrStopped) {
    Make();
    // At scale zero the game time stands still, yet 120 frames must still count as 2 s.
    world.SetTimeScale(0.0);
    Frames(120);
    EXPECT_NEAR(service->CurrentSessionTimer(), 2.0, 1e-6);
    EXPECT_NEAR(service->TotalSessionTimer(), 2.0, 1e-4);
}

struct StartCase {
    const char* name;
    // In seconds, whereas the event reports minutes: 90 arrives as 1.5.
    float storedLast;
    bool interrupts;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

struct SessionStart : SessionFixture, ::testing::WithParamInterface<StartCase> {};

TEST_P(SessionStart, ReportsTheStoredLastSessionWhenItLastedOverASecond) {
    // Has to be stored before Make, as Initialize is what reads it.
    prefs->SetFloat(AppTimeCounterService::LastSessionTimerKey, GetParam().storedLast);
    Make();
    if (GetParam().interrupts) {
        ASSERT_EQ(interrupts.size(), 1u);
        EXPECT_FLOAT_EQ(interrupts[0], GetParam().storedLast / 60.0f);
    } else {
        EXPECT_TRUE(interrupts.empty());
    }
}

// The threshold is strict: 1.0 s is not reported, and 1.5 s is, as 0.025 minutes.
INSTANTIATE_TEST_SUITE_P(Stored, SessionStart,
                         ::testing::Values(StartCase{"FirstRun", 0.0f, false},
                                           StartCase{"OneSecond", 1.0f, false},
                                           StartCase{"OneAndAHalfSeconds", 1.5f, true},
                                           StartCase{"NinetySeconds", 90.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, TheLastSessionSurvivesARestart) {
    Make();
    Frames(180);
    world.SetPaused(true); // stores the session
    world.Shutdown();
    // Closes the first store before another one opens the same file.
    prefs.reset(); // flushes to disk

    prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.db");
    EXPECT_NEAR(prefs->GetFloat(AppTimeCounterService::TotalSessionTimerKey, 0), 3.0f, 1e-3);
    engine::World next;
    auto& again = next.CreatePersistentObject("AppTimeCounterService")
                      .AddComponent<AppTimeCounterService>(*prefs, &clock);
    std::vector<float> seen;
    auto s = again.OnSessionInterrupt.Subscribe([&](float m) { seen.push_back(m); });
    again.Initialize();
    ASSERT_EQ(seen.size(), 1u);
    // 180 frames are 3 s, reported as 0.05 minutes.
    EXPECT_NEAR(seen[0], 3.0f / 60.0f, 1e-5);
    EXPECT_EQ(again.CurrentSessionTimer(), 0.0);
    // Shut down here, while the reopened store that its service refers to still exists.
    next.Shutdown();
}

TEST_F(SessionFixture, TheStoredTotalKeepsGrowingAfterMonthsOfPlay) {
    // 3e7 s is about 347 days; a float there moves in steps of 2 s, so adding 1/60 s to it changes nothing.
    constexpr float Start = 3.0e7f;
    // Guards the premise: if a float could hold this small step, the test would prove nothing.
    ASSERT_EQ(Start + static_cast<float>(Frame), Start);
    prefs->SetFloat(AppTimeCounterService::TotalSessionTimerKey, Start);
    Make();
    // Each of the 600 steps would be lost in a float total, so the service has to add them up in
    // something finer.
    Frames(600);
    EXPECT_NEAR(service->TotalSessionTimer(), 3.0e7 + 10.0, 1e-6);
    const float stored = prefs->GetFloat(AppTimeCounterService::TotalSessionTimerKey, 0);
    // The stored value is a float, so it may be off by one step of 2 s.
    EXPECT_NEAR(stored, 3.0e7 + 10.0, 2.0);
}

TEST_F(SessionFixture, ATotalResetElsewhereIsTakenUp) {
    Make();
    Frames(600);
    // Removed behind the service's back. The total then reads 1 s and not 11, so the service must
    // notice the store's change instead of writing its own old sum over it.
    prefs->DeleteKey(AppTimeCounterService::TotalSessionTimerKey);
    Frames(60);
    EXPECT_NEAR(service->TotalSessionTimer(), 1.0, 1e-4);
    EXPECT_NEAR(prefs->GetFloat(AppTimeCounterService::TotalSessionTimerKey, -1), 1.0f, 1e-4);
}

TEST_F(SessionFixture, TheInstallerMakesItOnAPersistentObjectAndInitializesIt) {
    prefs->SetFloat(AppTimeCounterService::LastSessionTimerKey, 120.0f);
    engine::Container container(&world);
    container.Bind<engine::PreferenceStore>().FromInstance(*prefs);
    container.Bind<core::IWallClock>().FromInstance(clock);
    core::AppTimeCounterInstaller::Install(container);
    container.Start();

    auto& made = container.Resolve<AppTimeCounterService>();
    EXPECT_EQ(&made, container.TryResolve<AppTimeCounterService>());
    // The service's owner is looked up by address among the persistent roots, which shows where
    // the installer put it.
    bool persistent = false;
    for (auto& root : world.PersistentRoots())
        persistent |= root.get() == &made.Owner();
    EXPECT_TRUE(persistent);
    // The timer advances without the test calling Initialize itself.
    Frames(60);
    EXPECT_NEAR(made.CurrentSessionTimer(), 1.0, 1e-6);
    // Disposed while the world and the store it was given still exist; TearDown ends those next.
    container.Dispose();
}

} // namespace
