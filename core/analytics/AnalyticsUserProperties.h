#pragma once
#include "core/analytics/AnalyticsUserPropertiesFactory.h"
#include "core/analytics/IAnalyticsUserProperties.h"
#include "engine/Container.h"

namespace core {

// The registry of the user properties. Initialize makes them all, which sends their starting values.
class AnalyticsUserProperties final : public IAnalyticsUserProperties, public engine::IInitializable {
public:
    explicit AnalyticsUserProperties(AnalyticsUserPropertiesFactory& factory) : _factory(factory) {}

    void Initialize() override { _availableProperties = _factory.GetProperties(); }
    void SetPropertyValue(AnalyticsUserPropertyId id, std::string_view value) override;

    bool IsRegistered(AnalyticsUserPropertyId id) const { return _availableProperties.contains(id); }

private:
    AnalyticsUserPropertiesFactory& _factory;
    AnalyticsUserPropertiesFactory::Properties _availableProperties;
};

} // namespace core
