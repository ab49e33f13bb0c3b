/*
 * Runs the modules of the debug panel in a live panel, with a real preference store and real
 * folders, but with a fake wall clock and a fake consent. Lines logged through the debug service
 * reach the analytics module, which stamps, filters and shows them in the panel and in an overlay.
 * The settings tests start from a module call and look at what it did to preferences, consent and
 * the cache folder. ModulesRig binds the two fakes into the container that PanelRig builds, and
 * ClearCacheRig adds a data folder on disk. A test must call Boot before it asks for a module,
 * since modules are looked up in the running panel.
 */
#include "PanelRig.h"
#include "core/ads/IAskForConsent.h"
#include "core/files/FileManager.h"
#include "core/time/IWallClock.h"
#include "frontend/debug/AnalyticsDebugModule.h"
#include "frontend/debug/SettingsDebugModule.h"
#include "frontend/debug/CustomExampleModule.h"
#include "frontend/debug/PopupsDebugModule.h"
#include "frontend/debug/ScenesDebugModule.h"
#include "support/LogCapture.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

using namespace std::chrono;

// Tests write `now` directly. The container is bound to this very object, so a panel already
// running sees the new time at its next log line.
struct FixedWallClock : core::IWallClock {
    system_clock::time_point now;
    system_clock::time_point UtcNow() const override { return now; }
};

// Answers like a user who was asked and said no: a result exists and it is false. Setting a result
// is ignored, so `cleared` is the one trace a call leaves.
struct CountingConsent : core::IAskForConsent {
    int cleared = 0;
    bool ConsentExists() const override { return true; }
    bool ConsentResult() const override { return false; }
    void SetConsentResult(bool) override {}
    void ClearValues() override { ++cleared; }
};

// Local time is UTC here, so the clock's hours are the shown hours.
struct ModulesRig : PanelRig {
    FixedWallClock clock;
    CountingConsent consent;
    std::string oldTz;
    ModulesRig() {
        // Copied into a string before TZ changes, because setenv may invalidate the text that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) oldTz = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ. localtime_r need not reread it by itself, so the
        // destructor calls tzset after its change too.
        tzset();
        // The first term is 24 * 365 * 30 hours, or 10950 whole days after the epoch, so it falls
        // on midnight UTC and the rest gives 10:15:02.
        clock.now = system_clock::time_point{} + hours(24 * 365 * 30) + hours(10) + minutes(15) + seconds(2);
    }
    ~ModulesRig() override {
        if (oldTz.empty()) unsetenv("TZ");
        else setenv("TZ", oldTz.c_str(), 1);
        tzset();
    }
    // Boot calls this from the test body, when the derived rig is complete; a call from PanelRig's
    // constructor would reach the empty base version. Restart calls it again with the same two
    // objects, so the set time and the `cleared` count carry over into the next run.
    void Extra(engine::Container& c) override {
        c.Bind<core::IWallClock>().FromInstance(clock);
        c.Bind<core::IAskForConsent>().FromInstance(consent);
    }
    // Looks the module up at each call, because Restart replaces the panel and its modules. A
    // reference kept from before a Restart would dangle.
    frontend::AnalyticsDebugModule& Analytics() { return *Panel().FindModule<frontend::AnalyticsDebugModule>(); }
    void SetClock(int h, int m, int s) {
        clock.now = system_clock::time_point{} + hours(24 * 365 * 30) + hours(h) + minutes(m) + seconds(s);
    }
};

TEST_F(ModulesRig, AFunnelLineIsShownNewestFirstWithItsLocalTime) {
    Boot(true);
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(CR_ADS=Menu-interstitial-show)");
    debug->Log("GAME", "not an analytics line");
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(Funnels=MainMenu_start)");
    const auto lines = Analytics().ShownLines();
    // Three lines were logged, but the one tagged GAME is left out.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "10:15:02: ANALYTICS: HALVORN_ANALYTICS_(Funnels=MainMenu_start)");

    // What the panel's own log draws: the same, top first, once the frame has laid it out.
    Panel().SetState(true);
    Panel().ModuleView().Show(Analytics());
    Frames(1);
    ASSERT_NE(Analytics().PanelLogView(), nullptr);
    const auto drawn = Analytics().PanelLogView()->VisibleTexts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], lines[0]);
}

TEST_F(ModulesRig, TheClockIsTwelveHoursAsWritten) {
    Boot(true);
    // Hours 0 and 12 both show as 12, hour 22 shows as 10, and hour 9 keeps its leading zero.
    const struct {
        int h, m;
        const char* expected;
    } cases[] = {{0, 5, "12:05:09"}, {22, 15, "10:15:09"}, {12, 0, "12:00:09"}, {9, 59, "09:59:09"}};
    for (const auto& c : cases) {
        SetClock(c.h, c.m, 9);
        debug->Log("ANALYTICS", "PROPERTY: set Language to value en");
        // The line just logged is the newest and so the front one; its first eight characters are
        // the time.
        EXPECT_EQ(Analytics().ShownLines().front().substr(0, 8), c.expected);
    }
}

TEST_F(ModulesRig, FiltersHideAndBringBackTheirLinesWithoutDroppingAny) {
    Boot(true);
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(Funnels=MainMenu_start)");
    debug->Log("ANALYTICS", "PROPERTY: set CycleNumber to value 2");
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(CTR_KRT=Icon-Show)");
    // The one-argument form carries its tag and colour markup inside the text. The shown line must
    // lose both, whereas a line logged with a separate tag keeps "ANALYTICS: ".
    debug->Log("<color=#FF00FF>ANALYTICS: HALVORN_ANALYTICS_(Funnels=Editor)</color>");
    ASSERT_EQ(Analytics().ShownLines().size(), 4u);
    EXPECT_EQ(Analytics().ShownLines()[0], "10:15:02: HALVORN_ANALYTICS_(Funnels=Editor)");

    Analytics().SwitchFilter(0); // Funnels off
    const auto without = Analytics().ShownLines();
    // The two Funnels lines go. The others stay newest first, so CTR_KRT, logged third, comes
    // before PROPERTY, logged second.
    ASSERT_EQ(without.size(), 2u);
    EXPECT_NE(without[0].find("CTR_KRT"), std::string::npos);
    EXPECT_NE(without[1].find("PROPERTY: set CycleNumber"), std::string::npos);
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(Funnels=ChooseCategory_start)"); // stored, not shown
    EXPECT_EQ(Analytics().ShownLines().size(), 2u);
    Analytics().SwitchFilter(0);
    // Three Funnels lines, one of them logged while the filter was off, join the two others: 3 + 2
    // = 5.
    EXPECT_EQ(Analytics().ShownLines().size(), 5u);
    EXPECT_EQ(Analytics().LogMessages().size(), 5u);
    Analytics().SwitchFilter(4); // PROPERTY off
    for (const auto& line : Analytics().ShownLines())
        EXPECT_EQ(line.find("PROPERTY"), std::string::npos);
}

TEST_F(ModulesRig, TheOverlayAlphaStepsInTwentiethsAndStaysInRange) {
    Boot(true);
    // The alpha is kept as whole steps of 0.05, so 0.30 is six steps.
    EXPECT_EQ(frontend::OverlaySettings::AlphaText(Analytics().Overlay()._alphaSteps), "0.30");
    // Six presses take 0.30 down to 0; the seventh must stay there.
    for (int i = 0; i < 7; ++i)
        Analytics().OverlayDecAlpha();
    EXPECT_EQ(Analytics().Overlay().Alpha(), 0.0f);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->GetFloat("ANALYTICS_OVERLAY_ALPHA", -1), 0.0f);
    // Twenty presses reach 1.00 and the other ten must change nothing.
    for (int i = 0; i < 30; ++i)
        Analytics().OverlayIncAlpha();
    EXPECT_EQ(Analytics().Overlay().Alpha(), 1.0f);
    EXPECT_EQ(frontend::OverlaySettings::AlphaText(Analytics().Overlay()._alphaSteps), "1.00");

    // A stored value out of range, or not a number, comes back clamped or as the default.
    prefs->SetFloat("ANALYTICS_OVERLAY_ALPHA", 7.0f);
    // The new panel reads the stored value as it starts. Afterwards `prefs` is a new store on the
    // same file.
    Restart();
    EXPECT_EQ(Analytics().Overlay().Alpha(), 1.0f);
    prefs->SetFloat("ANALYTICS_OVERLAY_ALPHA", std::numeric_limits<float>::quiet_NaN());
    Restart();
    EXPECT_EQ(frontend::OverlaySettings::AlphaText(Analytics().Overlay()._alphaSteps), "0.30");
}

TEST_F(ModulesRig, TheOverlayShowsTheSameLogOverTheGameAndTakesNoTouches) {
    Boot(true);
    debug->Log("ANALYTICS", "HALVORN_ANALYTICS_(Funnels=MainMenu_start)");
    Analytics().SwitchOverlay();
    Frames(1);
    ASSERT_NE(Analytics().OverlayLogView(), nullptr);
    EXPECT_EQ(Analytics().OverlayLogView()->VisibleTexts(), Analytics().ShownLines());
    // A tap on the game under the overlay still reaches it.
    const engine::Vec2 overOverlay =
        Panel().PanelCamera().WorldToScreenPoint(Analytics().OverlayLogView()->GetTransform().Position());
    // The point comes from the panel's camera, as the overlay is drawn by it, yet the click has to
    // arrive at the game button behind.
    Tap(overOverlay);
    EXPECT_EQ(gameClicks, 1);
}

struct ClearCacheRig : ModulesRig {
    std::filesystem::path data;
    // AppCache holds what clearing must take; analytics.jsonl and Sibling lie next to it in the
    // same data folder to show that the deletion goes no wider.
    void SetUp() override {
        data = folder / "data";
        std::filesystem::create_directories(data / "AppCache" / "KRT");
        std::ofstream(data / "AppCache" / "GameplayConfig") << "W10=";
        std::ofstream(data / "analytics.jsonl") << "{}\n";
        std::filesystem::create_directories(data / "Sibling");
        std::ofstream(data / "Sibling" / "keep.txt") << "keep";
    }
    // The folder is set through static calls, so without a reset it would reach into the next
    // test.
    void TearDown() override { core::utils::FileManager::Reset(); }
    frontend::SettingsDebugModule& Settings() { return *Panel().FindModule<frontend::SettingsDebugModule>(); }
};

TEST_F(ClearCacheRig, ClearCacheTakesThePreferencesAndTheCacheFolderOnly) {
    Boot(true);
    core::utils::FileManager::Configure(data, nullptr);
    prefs->SetInt("USER_AGE", 6);
    Settings().ClearCache();
    EXPECT_FALSE(prefs->HasKey("USER_AGE"));
    EXPECT_FALSE(std::filesystem::exists(data / "AppCache" / "GameplayConfig"));
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(data / "Sibling" / "keep.txt"));
}

TEST_F(ClearCacheRig, ClearCacheRefusesAnEmptyOrRelativeFolderAndDoesNotFollowALink) {
    Boot(true);
    testsupport::LogCapture log;
    // An empty or relative path would be resolved from the process's working directory, so
    // DeleteCache has to answer RefusedPath for both.
    for (const std::filesystem::path& bad : {std::filesystem::path(), std::filesystem::path("relative/data")}) {
        core::utils::FileManager::Configure(bad, nullptr);
        const auto status = core::utils::FileManager::DeleteCache();
        EXPECT_FALSE(status.Ok()) << bad;
        EXPECT_EQ(status.error, core::utils::FileError::RefusedPath) << bad;
    }
    EXPECT_TRUE(log.Contains("refusing to delete the cache"));

    // The cache folder a link to a folder elsewhere: the link goes, what it points at stays.
    const auto elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "precious.txt") << "keep";
    // The real folder has to go first: a link can't be created under a name that is taken.
    std::filesystem::remove_all(data / "AppCache");
    std::filesystem::create_directory_symlink(elsewhere, data / "AppCache");
    core::utils::FileManager::Configure(data, nullptr);
    Settings().ClearCache();
    // symlink_status looks at the link itself. A plain exists follows the link and would report
    // one with a missing target as gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "AppCache")));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "precious.txt"));
}

TEST_F(ModulesRig, RestartLogoForgetsTheAnswersAndTheConsent) {
    Boot(true);
    prefs->SetInt("USER_AGE", 6);
    // Stored as 0 on purpose of the check below: HasKey tells a removed key from one that holds
    // zero.
    prefs->SetInt("TERMSOFUSE_ANSWERED", 0);
    prefs->SetInt("Common.CustomizationComplete", 1);
    Panel().SetState(true);
    Panel().FindModule<frontend::SettingsDebugModule>()->RestartLogo();
    EXPECT_FALSE(prefs->HasKey("USER_AGE"));
    EXPECT_FALSE(prefs->HasKey("TERMSOFUSE_ANSWERED"));
    EXPECT_TRUE(prefs->HasKey("Common.CustomizationComplete"));
    EXPECT_EQ(consent.cleared, 1);
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(ModulesRig, TheExampleCounterFollowsItsButtons) {
    Boot(true);
    auto& example = *Panel().FindModule<frontend::CustomExampleModule>();
    example.IncValue();
    example.IncValue();
    example.DecValue();
    EXPECT_EQ(example.Value(), 1);
    // The first item is the label that repeats the value, so the test covers the text drawn as
    // well as the number: 0, 1, 2, then back to 1.
    auto* label = example.Items().front().object->GetComponent<frontend::DebugLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Shown(), "1");
}

} // namespace
