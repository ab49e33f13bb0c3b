/*
 * Wraps a value under the derived group's title and passes it to the shared sender, which also
 * supplies the current screen id.
 */
#include "core/analytics/AbstractEventsGroup.h"

#include "core/analytics/AnalyticsConsts.h"
#include "core/analytics/BaseEventsSender.h"

namespace core {

void AbstractEventsGroup::LogEvent(AnalyticsValue value) {
    _sender.LogEvent(AnalyticsConsts::AnalyticsRoot, {{std::string(GroupTitle()), std::move(value)}});
}

const std::string& AbstractEventsGroup::GetScreenId() const {
    return _sender.CurrentScreenId();
}

} // namespace core
