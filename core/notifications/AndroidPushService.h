#pragma once
#include "core/notifications/IPushService.h"
#include "platform/notifications/LocalNotificationCenter.h"

#include <optional>

namespace core {

// The reminders through the platform's notification service, on the app's one channel.
class AndroidPushService : public IPushService {
public:
    static constexpr const char* SmallIcon = "notifyiconsmall";
    static constexpr const char* LargeIcon = "notifyiconbig";

    explicit AndroidPushService(platform::LocalNotificationCenter& center) : _center(center) {}

    std::string LastNotificationData() override { return _center.OpenedWithData(); }
    std::string CreateLocalPush(const std::string& title, const std::string& body, TimePoint fireTime,
                                const std::string& data) override;
    void CancelAllLocalNotifications() override { _center.CancelAll(); }

    static platform::NotificationChannel DefaultChannel();

private:
    // Registered with the platform the first time its id is needed.
    const std::string& ChannelId();

    platform::LocalNotificationCenter& _center;
    std::optional<platform::NotificationChannel> _defaultNotificationChannel;
};

} // namespace core
