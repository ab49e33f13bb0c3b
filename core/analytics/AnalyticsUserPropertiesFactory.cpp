/*
 * Builds the user properties one after another and files each under the id it reports itself.
 */
#include "core/analytics/AnalyticsUserPropertiesFactory.h"

#include "core/analytics/AdsCounterProperty.h"
#include "core/analytics/CycleNumberProperty.h"
#include "core/analytics/LanguageProperty.h"

namespace core {

AnalyticsUserPropertiesFactory::Properties AnalyticsUserPropertiesFactory::GetProperties() {
    Properties properties;
    auto add = [&](std::unique_ptr<AbstractAnalyticsUserProperty> property) {
        // Read while the pointer still owns the property. If two properties shared an id, emplace
        // would keep the first, although the second had already sent its starting value.
        const AnalyticsUserPropertyId id = property->Property();
        properties.emplace(id, std::move(property));
    };
    add(CreateProperty<LanguageProperty>());
    add(CreateProperty<CycleNumberProperty>());
    add(CreateProperty<BannerCounterProperty>());
    add(CreateProperty<InterstitialCounterProperty>());
    add(CreateProperty<RewardCounterProperty>());
    return properties;
}

} // namespace core
