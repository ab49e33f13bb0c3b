/*
 * Joins the popup kind and the user's action with a hyphen, as in "Push-Refuse", and logs it as
 * the group's value.
 */
#include "core/analytics/CrPushRateEventsGroup.h"

#include <string>

namespace core {

namespace {
std::string_view ActionName(CrPushRateEventsGroup::ActionType action) {
    switch (action) {
    case CrPushRateEventsGroup::ActionType::Open:
        return "Open";
    case CrPushRateEventsGroup::ActionType::Agree:
        return "Agree";
    case CrPushRateEventsGroup::ActionType::Refuse:
        return "Refuse";
    }
    // Reached only by a value outside the enum, since each member returns above.
    return "";
}
} // namespace

void CrPushRateEventsGroup::Report(ActivityType activity, ActionType action) {
    LogEvent(std::string(activity == ActivityType::Push ? "Push" : "Rate") + "-" +
             std::string(ActionName(action)));
}

} // namespace core
