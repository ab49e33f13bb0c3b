#pragma once
#include "core/analytics/AnalyticsUserPropertyId.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/debug/IDebugService.h"

#include <string_view>

namespace core {

// One user property kept up to date at the analytics SDK.
class AbstractAnalyticsUserProperty {
public:
    AbstractAnalyticsUserProperty(IDebugService& debug, IAnalyticsService& analytics)
        : _debug(debug), _analytics(analytics) {}
    virtual ~AbstractAnalyticsUserProperty() = default;
    AbstractAnalyticsUserProperty(const AbstractAnalyticsUserProperty&) = delete;
    AbstractAnalyticsUserProperty& operator=(const AbstractAnalyticsUserProperty&) = delete;

    virtual AnalyticsUserPropertyId Property() const = 0;
    // Sends the starting value.
    virtual void Init() = 0;

    // To the SDK at once (the sink does not wait for its dependency check), then one debug line.
    void SetValue(std::string_view value);

protected:
    IDebugService& _debug;
    IAnalyticsService& _analytics;
};

} // namespace core
