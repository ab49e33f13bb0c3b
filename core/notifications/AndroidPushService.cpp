/*
 * Turns a reminder request into a platform notification and sends it through the notification
 * center. The channel is registered on the first request, since the notification needs its id, and
 * is reused afterwards.
 */
#include "core/notifications/AndroidPushService.h"

namespace core {

platform::NotificationChannel AndroidPushService::DefaultChannel() {
    return {"default_notification_channel", "Default Channel", "Generic notifications"};
}

const std::string& AndroidPushService::ChannelId() {
    // The optional doubles as the "already registered" mark.
    if (!_defaultNotificationChannel) {
        _defaultNotificationChannel = DefaultChannel();
        _center.RegisterChannel(*_defaultNotificationChannel);
    }
    return _defaultNotificationChannel->Id;
}

std::string AndroidPushService::CreateLocalPush(const std::string& title, const std::string& body,
                                                TimePoint fireTime, const std::string& data) {
    platform::LocalNotification n;
    n.ChannelId = ChannelId();
    n.Title = title;
    n.Body = body;
    n.SmallIcon = SmallIcon;
    n.LargeIcon = LargeIcon;
    n.Data = data;
    // The platform struct takes whole seconds since the epoch, so a fraction is cut off: 10.9
    // becomes 10.
    n.FireTime = std::chrono::duration_cast<std::chrono::seconds>(fireTime.time_since_epoch()).count();
    const int id = _center.Send(std::move(n));
    // A negative id means nothing was scheduled and becomes empty text; 0 is a valid id and gives
    // "0".
    return id < 0 ? std::string() : std::to_string(id);
}

} // namespace core
