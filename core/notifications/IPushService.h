#pragma once
#include <chrono>
#include <string>

namespace core {

// Local reminders on the device.
class IPushService {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IPushService() = default;
    // The data of the notification whose tap opened the app; empty when there is none.
    virtual std::string LastNotificationData() = 0;
    // Schedules one notification; its id as text (empty when nothing was scheduled).
    virtual std::string CreateLocalPush(const std::string& title, const std::string& body, TimePoint fireTime,
                                        const std::string& data) = 0;
    virtual void CancelAllLocalNotifications() = 0;
};

} // namespace core
