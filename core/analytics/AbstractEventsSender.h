/*
 * Forwards named events to the analytics service and gives derived senders empty start and stop
 * steps to override. It keeps the service by reference, so the service must outlive it.
 */
#pragma once
#include "core/analytics/AnalyticsParameters.h"
#include "core/analytics/IAnalyticsService.h"
#include "engine/Container.h"

#include <string_view>

namespace core {

class AbstractEventsSender : public engine::IInitializable, public engine::IDisposable {
public:
    explicit AbstractEventsSender(IAnalyticsService& analytics) : _analytics(analytics) {}
    ~AbstractEventsSender() override = default;

    void Initialize() override {}
    void Dispose() override {}

    void LogEvent(std::string_view eventName, const AnalyticsParameters& args) {
        _analytics.LogEvent(eventName, args);
    }

protected:
    IAnalyticsService& _analytics;
};

} // namespace core
