/*
 * Counts the shown ads of one type in the stored preferences and publishes the total as the
 * property's text value, once at Init and again after each counted ad.
 */
#include "core/analytics/AbstractAdsCounterProperty.h"

#include "core/settings/SerializedPrefsInt.h"

namespace core {

std::string AbstractAdsCounterProperty::PrefsName() const {
    return "ADS_COUNTER_" + std::string(AnalyticsUserPropertyName(Property()));
}

// Reads the store each time and gives 0 when nothing has been saved yet.
int AbstractAdsCounterProperty::Count() const {
    return SerializedPrefsInt(_store, PrefsName(), 0).Value();
}

void AbstractAdsCounterProperty::Init() {
    _showed = _advertisment.OnShowed.Subscribe(
        [this](const std::string& id, AdType type, const std::string&) { OnShowed(id, type); });
    SetValue(std::to_string(Count()));
}

void AbstractAdsCounterProperty::OnShowed(const std::string& id, AdType type) {
    if (type != CountedAdType()) return;
    // Cross-promotion ads are told apart by a part of their id and leave the count unchanged.
    if (id.find("CrosspromoFeatured") != std::string::npos ||
        id.find("CrosspromoBackFill") != std::string::npos)
        return;
    SerializedPrefsInt counter(_store, PrefsName(), 0);
    const int count = counter.Value() + 1;
    counter.SetValue(count);
    SetValue(std::to_string(count));
}

} // namespace core
