#pragma once
#include "core/analytics/AbstractEventsGroup.h"

#include <string_view>

namespace core {

// What the user did with the push-request and rate popups: "Push-Open", "Rate-Agree" and so on.
class CrPushRateEventsGroup final : public AbstractEventsGroup {
public:
    enum class ActivityType { Push = 0, Rate = 1 };
    enum class ActionType { Open = 0, Agree = 1, Refuse = 2 };

    using AbstractEventsGroup::AbstractEventsGroup;

    std::string_view GroupTitle() const override { return "CR_PUSH_RATE"; }

    void LogPushAction(ActionType action) { Report(ActivityType::Push, action); }
    void LogRateAction(ActionType action) { Report(ActivityType::Rate, action); }

private:
    void Report(ActivityType activity, ActionType action);
};

} // namespace core
