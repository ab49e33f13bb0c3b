/*
 * Sends a user property's value under the id the derived class reports, then writes the same value
 * to the debug log by its name.
 */
#include "core/analytics/AbstractAnalyticsUserProperty.h"

#include "core/analytics/AnalyticsConsts.h"

#include <string>

namespace core {

void AbstractAnalyticsUserProperty::SetValue(std::string_view value) {
    _analytics.SetUserProperty(Property(), value);
    _debug.Log(AnalyticsConsts::LogTag,
               "PROPERTY: set " + std::string(AnalyticsUserPropertyName(Property())) + " to value " +
                   std::string(value),
               AnalyticsConsts::LogColor);
}

} // namespace core
