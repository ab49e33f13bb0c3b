/*
 * Drives a push controller through the world's pause signal or by direct calls, then reads what it
 * queued from the notification center. The fixture replaces the surroundings: texts come from a
 * JSON table, time stands still until a test moves it, the time zone is fixed, and presented
 * notifications land in a vector. The controller and the center are null until Make() runs, so a
 * test calls it before using either. Where the result depends on the hour, the clock is set first,
 * because reminders are counted from its time.
 */
#include "core/notifications/PushController.h"
#include "core/localization/ILocalizationController.h"
#include "core/notifications/AndroidPushService.h"
#include "core/time/IWallClock.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include "BuildPaths.h"

using core::PushController;
using platform::LocalNotification;

namespace {

// The shipped English table stands in for the localization controller.
class EnglishTexts : public core::ILocalizationController {
public:
    EnglishTexts() {
        // A missing or malformed file makes the parse throw, so the fixture cannot be constructed
        // and the test fails before its body runs.
        std::ifstream in(std::filesystem::path(GAME_SOURCE_RESOURCES) / "Localization" / "Text" / "en.json");
        const auto table = nlohmann::json::parse(in);
        for (const auto& [key, value] : table["TextValues"].items())
            if (value.is_string()) texts[key] = value.get<std::string>();
    }
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return "en"; }
    std::string CurrentLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return "en"; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view key) const override { return texts.count(std::string(key)) > 0; }
    std::string GetText(std::string_view key) const override {
        const auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string() : it->second;
    }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
    std::map<std::string, std::string> texts;
};

struct Clock : core::IWallClock {
    // Starts at the epoch, since a time_point begins at zero. Tests that never set it schedule
    // relative to that moment.
    std::chrono::system_clock::time_point now;
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
};

class Recorder final : public platform::INotificationPresenter {
public:
    explicit Recorder(std::vector<LocalNotification>& shown) : _shown(shown) {}
    void Show(const LocalNotification& n) override { _shown.push_back(n); }

private:
    std::vector<LocalNotification>& _shown;
};

// Central European time, with its clock change on the last Sunday of March (29 March 2026).
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied at once, because the later setenv may invalidate the pointer getenv returned.
        // `_old` stays empty if TZ was not set, and the destructor then removes the variable
        // rather than leaving it blank.
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // Leaves it to mktime to find out whether summer time applies. Eight in the evening is 19:00
    // UTC on 25 March 2026 but 18:00 UTC on 1 April.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

std::tm LocalOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    ::localtime_r(&t, &out);
    return out;
}

// The engine's pause callback, called the way a platform may: twice in a row.
struct PausablePush : PushController {
    using PushController::OnApplicationPause;
    using PushController::PushController;
};

class PushControllerTest : public ::testing::Test {
protected:
    void Make(core::RuntimeEnvironment environment = {}) {
        center = std::make_unique<platform::LocalNotificationCenter>(folder / "LocalNotifications.json",
                                                                     std::make_unique<Recorder>(shown));
        engine::GameObject& object = world.CreateObject("PushController");
        object.MarkPersistent();
        controller = &object.AddComponent<PausablePush>(&texts, center.get(), environment, &clock);
    }
    // Runs while the members are still alive. Left to the destructors, the center would go before
    // the world, although the controller in that world was given a pointer to it.
    void TearDown() override { world.Shutdown(); }

    storagetest::TempFolder folder;
    // In this notation the sign is reversed, so CET-1 lies one hour east of UTC. As the string
    // spells out the whole rule, the machine needs no zone database.
    ZoneScope zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    EnglishTexts texts;
    Clock clock;
    std::vector<LocalNotification> shown;
    engine::World world;
    std::unique_ptr<platform::LocalNotificationCenter> center;
    PausablePush* controller = nullptr;
};

} // namespace

TEST_F(PushControllerTest, GoingAwayAtEightInTheEveningSetsFiveRemindersAtEightOnTheirDays) {
    Make();
    ASSERT_TRUE(controller->IsInitiated());
    // Days 1 and 3 fall before the clock change, the other three after it. Adding 7 * 24 hours to
    // this moment would end at 21:00 local time, so counting in plain hours fails the check below.
    clock.now = Local(2026, 3, 25, 20, 0);
    world.SetPaused(true);
    const auto& pending = center->Pending();
    // Stops the test on a wrong count, since the loop indexes days[] by the position in the queue
    // and could run past its five entries.
    ASSERT_EQ(pending.size(), 5u);
    const int days[] = {1, 3, 7, 14, 21};
    for (std::size_t i = 0; i < pending.size(); ++i) {
        SCOPED_TRACE(days[i]);
        const std::tm at = LocalOf(pending[i].FireTime);
        // The clock change on the 29th moves none of them off eight o'clock.
        EXPECT_EQ(at.tm_hour, 20);
        EXPECT_EQ(at.tm_min, 0);
        std::tm expected{};
        // mktime normalizes a day beyond the end of the month: 25 + 21 gives 46 March, which
        // becomes 15 April.
        const std::time_t day = std::chrono::system_clock::to_time_t(Local(2026, 3, 25 + days[i], 20, 0));
        ::localtime_r(&day, &expected);
        EXPECT_EQ(at.tm_mday, expected.tm_mday);
        EXPECT_EQ(at.tm_mon, expected.tm_mon);
        EXPECT_EQ(pending[i].Title, "Murrel's Train");
        char key[40];
        // Day 7 gives "Service.Push.Day07_var". Either variant of the text, 1 or 2, is accepted.
        std::snprintf(key, sizeof key, "Service.Push.Day%02d_var", days[i]);
        EXPECT_TRUE(pending[i].Body == texts.texts[std::string(key) + "1"] ||
                    pending[i].Body == texts.texts[std::string(key) + "2"])
            << pending[i].Body;
        EXPECT_EQ(pending[i].ChannelId, "default_notification_channel");
        EXPECT_EQ(pending[i].SmallIcon, "notifyiconsmall");
        EXPECT_EQ(pending[i].LargeIcon, "notifyiconbig");
        EXPECT_TRUE(pending[i].Data.empty());
    }
    ASSERT_EQ(center->Channels().size(), 1u);
    EXPECT_EQ(center->Channels()[0].Name, "Default Channel");
}

TEST_F(PushControllerTest, ComingBackAfterTwoDaysCancelsTheRestAndTheNextPauseSetsFiveNewOnes) {
    Make();
    clock.now = Local(2026, 6, 10, 9, 30);
    world.SetPaused(true);
    // The clock moves from 10 to 12 June: the reminder of the 11th is due, that of the 13th is
    // not, which leaves four of the five.
    clock.now += std::chrono::hours(48);
    // While away, the reminder of the first day came.
    EXPECT_EQ(center->ShowDue(clock.now), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(center->Pending().size(), 4u);
    world.SetPaused(false);
    EXPECT_TRUE(center->Pending().empty());
    world.SetPaused(true);
    EXPECT_EQ(center->Pending().size(), 5u);
}

TEST_F(PushControllerTest, TwoPausesWithoutAReturnNeverDoubleTheReminders) {
    Make();
    clock.now = Local(2026, 6, 10, 9, 30);
    controller->OnApplicationPause(true);
    clock.now += std::chrono::hours(5);
    // Adding a second set to the first would make ten.
    controller->OnApplicationPause(true);
    EXPECT_EQ(center->Pending().size(), 5u);
    controller->OnApplicationPause(false);
    EXPECT_TRUE(center->Pending().empty());
}

TEST_F(PushControllerTest, StartingCancelsWhatAnEarlierRunLeftAndTheEditorSchedulesNothing) {
    {
        // The scope ends this center before Make() opens another on the same file, so the
        // notification can reach the second one only through the folder.
        platform::LocalNotificationCenter earlier(folder / "LocalNotifications.json", nullptr);
        LocalNotification n;
        n.FireTime = 1;
        earlier.Send(n);
    }
    core::RuntimeEnvironment editor;
    editor.platform = engine::RuntimePlatform::Editor;
    Make(editor);
    EXPECT_TRUE(center->Pending().empty());
    EXPECT_EQ(controller->CreateLocalPush("t", "b", clock.now, "rate"), "");
    world.SetPaused(true);
    EXPECT_TRUE(center->Pending().empty());
}

TEST_F(PushControllerTest, TheRatingReminderKeepsItsDataAndALauncherStartHasNone) {
    Make();
    EXPECT_EQ(controller->LastNotificationData(), "");
    const std::string id = controller->CreateLocalPush("t", "b", clock.now + std::chrono::hours(1), "rate");
    EXPECT_EQ(id, std::to_string(center->Pending().back().Id));
    EXPECT_EQ(center->Pending().back().Data, "rate");
    center->SetOpenedWithData("rate");
    EXPECT_EQ(controller->LastNotificationData(), "rate");
}

TEST_F(PushControllerTest, TestRemindersComeEveryHalfMinuteAfterOneInTenSeconds) {
    Make();
    clock.now = Local(2026, 6, 10, 9, 30);
    controller->CreateTestPushes();
    const auto& pending = center->Pending();
    ASSERT_EQ(pending.size(), 6u);
    // FireTime counts whole seconds since the epoch, so the start is brought to the same unit
    // before subtracting.
    const auto start = std::chrono::duration_cast<std::chrono::seconds>(clock.now.time_since_epoch()).count();
    EXPECT_EQ(pending[0].Body, "test");
    const int after[] = {10, 30, 60, 90, 120, 150};
    for (std::size_t i = 0; i < pending.size(); ++i)
        EXPECT_EQ(pending[i].FireTime - start, after[i]);
}
