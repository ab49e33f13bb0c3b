#pragma once
#include "core/analytics/AnalyticsUserPropertyId.h"
#include "engine/Event.h"

#include <string_view>

namespace core {

// Where other services report a new value of a user property (the language on every switch, the cycle
// number on every write).
class IAnalyticsUserProperties {
public:
    virtual ~IAnalyticsUserProperties() = default;

    // Raised after a value set through SetPropertyValue was sent.
    engine::Event<AnalyticsUserPropertyId> OnUserPropertyUpdated;

    // Ignored for a property that is not registered, which before initialize is every one.
    virtual void SetPropertyValue(AnalyticsUserPropertyId id, std::string_view value) = 0;
};

} // namespace core
