#pragma once
#include "core/analytics/AbstractAnalyticsUserProperty.h"
#include "core/analytics/AnalyticsUserPropertyId.h"
#include "engine/Container.h"

#include <map>
#include <memory>

namespace core {

class AnalyticsUserPropertiesFactory {
public:
    using Properties = std::map<AnalyticsUserPropertyId, std::unique_ptr<AbstractAnalyticsUserProperty>>;

    explicit AnalyticsUserPropertiesFactory(engine::Container& container) : _container(container) {}

    // Made with its dependencies from the container; its starting value is sent before it is returned.
    template <class T> std::unique_ptr<T> CreateProperty() {
        std::unique_ptr<T> property = T::Create(_container);
        property->Init();
        return property;
    }

    // Every property, made (and so sent) in the order Language, CycleNumber, BannersPerUser,
    // InterstitialsPerUser, RewardsPerUser.
    Properties GetProperties();

private:
    engine::Container& _container;
};

} // namespace core
