/*
 * Schedules the set of reminders when the app is paused and clears it on return. Awake creates the
 * platform service that the public push calls are forwarded to, OnApplicationPause drives
 * scheduling and cancelling, and Update regularly has the notification center show what is due.
 * Without a center no service is created, and those calls do nothing or return empty text.
 */
#include "core/notifications/PushController.h"

#include "core/localization/ILocalizationController.h"
#include "core/notifications/AndroidPushService.h"
#include "core/time/IWallClock.h"
#include "core/utils/ListExtensions.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/notifications/LocalNotificationCenter.h"

#include <ctime>
#include <vector>

namespace core {

PushController::PushController(ILocalizationController* localization,
                               platform::LocalNotificationCenter* center, RuntimeEnvironment environment,
                               const IWallClock* clock)
    : _localizationController(localization), _center(center), _environment(environment), _clock(clock) {}

PushController::~PushController() = default;

PushController::TimePoint PushController::Now() const {
    return _clock ? _clock->UtcNow() : std::chrono::system_clock::now();
}

PushController::TimePoint PushController::LocalDaysAhead(TimePoint from, int days) {
    const std::time_t t = std::chrono::system_clock::to_time_t(from);
    std::tm local{};
    if (!::localtime_r(&t, &local)) return from + std::chrono::hours(24 * days);
    // The day may run past the end of the month, because mktime normalises it: 30 January plus 3
    // days is day 33, which becomes 2 February.
    local.tm_mday += days;
    local.tm_isdst = -1; // the zone's rule for that day, not today's
    const std::time_t later = std::mktime(&local);
    // mktime reports failure as -1; the fallback counts plain 24-hour days, so the local hour may
    // shift across a clock change.
    if (later == static_cast<std::time_t>(-1)) return from + std::chrono::hours(24 * days);
    // time_t holds whole seconds, so the sub-second part of the starting time is added back here.
    return std::chrono::system_clock::from_time_t(later) + (from - std::chrono::system_clock::from_time_t(t));
}

void PushController::Awake() {
    if (_isInitiated) return;
    _isInitiated = true;
    if (_center) _behavior = std::make_unique<AndroidPushService>(*_center);
    // Has to follow the creation of the service, since cancelling without one does nothing. It
    // clears reminders left from an earlier run.
    CancelAllLocalNotifications();
}

void PushController::Update() {
    if (!_center) return;
    // Unscaled time keeps the polling rate steady when the game's time is slowed or stopped.
    _sincePoll += GetWorld().GetTime().unscaledDeltaTime;
    if (_sincePoll < PollSeconds) return;
    _sincePoll = 0;
    _center->ShowDue(Now());
}

void PushController::OnApplicationPause(bool paused) {
    // Pause events that arrive before Awake are ignored, so no reminders are attempted without a
    // service.
    if (!_isInitiated) return;
    if (paused) {
        // A second pause without a return in between keeps the reminders already set.
        if (_inBackground) return;
        _inBackground = true;
        CreatePushes();
        return;
    }
    // Cleared on return so that the next pause schedules a fresh set.
    _inBackground = false;
    CancelAllLocalNotifications();
}

std::string PushController::LastNotificationData() {
    return _behavior ? _behavior->LastNotificationData() : std::string();
}

std::string PushController::CreateLocalPush(const std::string& title, const std::string& body,
                                            TimePoint fireTime, const std::string& data) {
    // In the editor nothing is scheduled and the id is empty, just as without a service.
    if (_environment.IsEditor() || !_behavior) return {};
    return _behavior->CreateLocalPush(title, body, fireTime, data);
}

void PushController::CancelAllLocalNotifications() {
    if (_behavior) _behavior->CancelAllLocalNotifications();
}

std::string PushController::Text(std::string_view key) const {
    return _localizationController ? _localizationController->GetText(key) : std::string();
}

std::string PushController::RandomBody(const Reminder& reminder) const {
    const std::vector<std::string_view> keys(reminder.bodies.begin(), reminder.bodies.end());
    // Picks one of the reminder's two body keys anew at each scheduling, so the wording can differ
    // from one pause to the next.
    return Text(utils::ListExtensions::GetRandomItem(keys));
}

void PushController::CreatePushes() {
    const std::string title = Text(TitleKey);
    // Read once, so all reminders are counted from the same instant: a pause on the 1st at 18:30
    // gives 18:30 on the 2nd, 4th, 8th, 15th and 22nd.
    const TimePoint now = Now();
    for (const Reminder& reminder : Reminders)
        CreateLocalPush(title, RandomBody(reminder), LocalDaysAhead(now, reminder.days), "");
}

void PushController::CreateTestPushes() {
    engine::LogInfo("PushController", "test push created");
    const std::string title = Text(TitleKey);
    const TimePoint now = Now();
    CreateLocalPush(title, "test", now + std::chrono::seconds(10), "");
    // After the fixed test push at 10 seconds, the five reminders follow at 30, 60, 90, 120 and
    // 150 seconds.
    int seconds = 30;
    for (const Reminder& reminder : Reminders) {
        CreateLocalPush(title, RandomBody(reminder), now + std::chrono::seconds(seconds), "");
        seconds += 30;
    }
}

} // namespace core
