/*
 * Works out the consent from three sources in order: a stored age under sixteen, then the region,
 * then the saved answer. The first two override a saved answer without changing it.
 */
#include "krt/ads/AskForConsent.h"

#include "core/content/IUserAge.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>

namespace krt {

AskForConsent::AskForConsent(engine::PreferenceStore& store, const core::IUserAge* age, std::string region)
    : _store(store), _age(age), _region(std::move(region)),
      _exists(store, std::string(ConsentExistsPrefsName), false),
      _result(store, std::string(ConsentResultPrefsName), false) {}

bool AskForConsent::NeedsAsking() const {
    return std::find(CountryCodes.begin(), CountryCodes.end(), _region) != CountryCodes.end();
}

bool AskForConsent::UnderSixteen() const {
    // An unknown age counts as sixteen or over, and 16 itself is not under.
    return _age && _age->AgeExists() && _age->UserAge() < 16;
}

bool AskForConsent::ConsentExists() const {
    if (UnderSixteen() || !NeedsAsking()) return true;
    return _exists.GetValue();
}

bool AskForConsent::ConsentResult() const {
    // Age comes first: a user of 15 gets a no even in a region outside the list, such as "JP",
    // where others get a yes.
    if (UnderSixteen()) return false;
    return NeedsAsking() ? _result.GetValue() : true;
}

void AskForConsent::SetConsentResult(bool result) {
    _exists.SetValue(true);
    _result.SetValue(result);
    OnConsentAnswer.Raise(result);
}

void AskForConsent::ClearValues() {
    _store.DeleteKey(ConsentExistsPrefsName);
    _store.DeleteKey(ConsentResultPrefsName);
}

} // namespace krt
