#pragma once
#include "core/analytics/AnalyticsParameters.h"
#include "core/analytics/AnalyticsUserPropertyId.h"
#include "engine/Container.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// The analytics sink: where every event and user property leaves the app. Name and Version tell the
// debug panel which SDK it is.
class IAnalyticsService : public engine::IInitializable {
public:
    ~IAnalyticsService() override = default;

    virtual std::string_view Name() const = 0;
    virtual std::string_view Version() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(std::string_view message) = 0;
    virtual void LogEvent(std::string_view message, const std::vector<std::string>& parameters) = 0;
    virtual void LogEvent(std::string_view message, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(AnalyticsUserPropertyId property, std::string_view value) = 0;
};

} // namespace core
