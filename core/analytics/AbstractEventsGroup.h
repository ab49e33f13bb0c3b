#pragma once
#include "core/analytics/AnalyticsParameters.h"

#include <string>
#include <string_view>

namespace core {

class BaseEventsSender;

// One group of reports: each is the single analytics event whose only parameter is named after the group
// and holds the action text.
class AbstractEventsGroup {
public:
    explicit AbstractEventsGroup(BaseEventsSender& sender) : _sender(sender) {}
    virtual ~AbstractEventsGroup() = default;
    AbstractEventsGroup(const AbstractEventsGroup&) = delete;
    AbstractEventsGroup& operator=(const AbstractEventsGroup&) = delete;

    virtual std::string_view GroupTitle() const = 0;

    void LogEvent(AnalyticsValue value);
    const std::string& GetScreenId() const;

protected:
    BaseEventsSender& _sender;
};

} // namespace core
