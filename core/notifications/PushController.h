#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "core/notifications/IPushService.h"
#include "core/popups/IPushRequestConfirm.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class LocalNotificationCenter;
}

namespace core {

class ILocalizationController;
class IWallClock;

// The app's reminders: five of them each time the app goes to the background, 1, 3, 7, 14 and 21 days
// ahead at the same local time of day; all cancelled when the app comes back and when it starts, so they
// only fire while the app stays away. One for the run, on an object of its own.
class PushController : public engine::Component, public IPushService, public IPushRequestConfirm {
public:
    struct Reminder {
        int days;
        std::array<std::string_view, 2> bodies;
    };
    static constexpr std::array<Reminder, 5> Reminders{{
        {1, {"Service.Push.Day01_var1", "Service.Push.Day01_var2"}},
        {3, {"Service.Push.Day03_var1", "Service.Push.Day03_var2"}},
        {7, {"Service.Push.Day07_var1", "Service.Push.Day07_var2"}},
        {14, {"Service.Push.Day14_var1", "Service.Push.Day14_var2"}},
        {21, {"Service.Push.Day21_var1", "Service.Push.Day21_var2"}},
    }};
    static constexpr std::string_view TitleKey = "Common.AppName";
    // How often due reminders are looked for while the app runs in the background.
    static constexpr double PollSeconds = 1.0;

    PushController(ILocalizationController* localization, platform::LocalNotificationCenter* center,
                   RuntimeEnvironment environment, const IWallClock* clock = nullptr);
    ~PushController() override;

    bool IsInitiated() const { return _isInitiated; }
    bool IsAvailable() const { return true; }
    void SetIsAvailable(bool) {}
    engine::Event<> OnPushRequestConfirm;
    void PushRequestConfirm() override {}

    std::string LastNotificationData() override;
    std::string CreateLocalPush(const std::string& title, const std::string& body, TimePoint fireTime,
                                const std::string& data) override;
    void CancelAllLocalNotifications() override;

    virtual void CreatePushes();
    virtual void CreateTestPushes();

    // The same local time of day, `days` calendar days later (a clock change in between kept out).
    static TimePoint LocalDaysAhead(TimePoint from, int days);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    TimePoint Now() const;
    std::string Text(std::string_view key) const;
    std::string RandomBody(const Reminder& reminder) const;

    ILocalizationController* _localizationController;
    platform::LocalNotificationCenter* _center;
    RuntimeEnvironment _environment;
    const IWallClock* _clock;
    std::unique_ptr<IPushService> _behavior;
    bool _isInitiated = false;
    bool _inBackground = false;
    double _sincePoll = 0;
};

} // namespace core
