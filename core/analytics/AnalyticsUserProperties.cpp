/*
 * Sends a new value through the registered property and only then tells listeners; an id that is
 * not registered does nothing.
 */
#include "core/analytics/AnalyticsUserProperties.h"

namespace core {

void AnalyticsUserProperties::SetPropertyValue(AnalyticsUserPropertyId id, std::string_view value) {
    auto found = _availableProperties.find(id);
    if (found == _availableProperties.end()) return;
    found->second->SetValue(value);
    OnUserPropertyUpdated.Raise(id);
}

} // namespace core
