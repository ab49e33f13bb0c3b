/*
 * Keeps a true-or-false setting in the store's integer form and leaves the default, the validator
 * and the logging to the base class.
 */
#include "core/settings/SerializedPrefsBool.h"

namespace core {

SerializedPrefsBool::SerializedPrefsBool(engine::PreferenceStore& store, std::string prefsName,
                                         bool defaultValue, Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), defaultValue, std::move(isValid)) {}

bool SerializedPrefsBool::GetValue() const {
    const auto stored = StoredInt(_defaultValue ? 1 : 0);
    // A missing key does not end here: StoredInt then answers the default's own 1 or 0.
    if (!stored) return Unusable("the stored value is not an integer");
    const bool value = *stored != 0;
    return Checked(value, value ? "true" : "false");
}

void SerializedPrefsBool::SetValue(bool value) {
    if (AcceptWrite(value, value ? "true" : "false")) _store.SetInt(_prefsName, value ? 1 : 0);
}

} // namespace core
