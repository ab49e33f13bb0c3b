#pragma once

namespace core {

// What the push-request popup reports to analytics.
enum class PushAction { Open, Agree, Refuse };

// The analytics sink of the push-request popup and its buttons; bound by the analytics layer.
class IPushActionLog {
public:
    virtual ~IPushActionLog() = default;
    virtual void LogPushAction(PushAction action) = 0;
};

} // namespace core
