#pragma once
#include "core/analytics/IAnalyticsUserProperties.h"
#include "gameplay/cycle/ICycleNumberSink.h"

namespace gameplay {

// Every write of the cycle number also sets the analytics user property of the same name.
class AnalyticsCycleNumberSink : public ICycleNumberSink {
public:
    explicit AnalyticsCycleNumberSink(core::IAnalyticsUserProperties& properties) : _properties(properties) {}
    void SetCycleNumber(const std::string& value) override {
        _properties.SetPropertyValue(core::AnalyticsUserPropertyId::CycleNumber, value);
    }

private:
    core::IAnalyticsUserProperties& _properties;
};

} // namespace gameplay
