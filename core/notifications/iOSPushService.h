#pragma once
#include "core/notifications/IPushService.h"

namespace core {

// The other phone platform's service: not used on this one, it schedules nothing.
class iOSPushService : public IPushService {
public:
    std::string LastNotificationData() override { return {}; }
    std::string CreateLocalPush(const std::string&, const std::string&, TimePoint,
                                const std::string&) override {
        return {};
    }
    void CancelAllLocalNotifications() override {}
};

} // namespace core
