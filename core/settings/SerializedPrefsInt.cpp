/*
 * Passes an int setting to and from the store unchanged, while the base class applies the
 * validator and logs refusals.
 */
#include "core/settings/SerializedPrefsInt.h"

namespace core {

SerializedPrefsInt::SerializedPrefsInt(engine::PreferenceStore& store, std::string prefsName,
                                       int defaultValue, Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), defaultValue, std::move(isValid)) {}

int SerializedPrefsInt::GetValue() const {
    const auto stored = StoredInt(_defaultValue);
    // Reached when the key holds another type; a missing key yields the default instead.
    if (!stored) return Unusable("the stored value is not an integer");
    return Checked(*stored, std::to_string(*stored));
}

void SerializedPrefsInt::SetValue(int value) {
    if (AcceptWrite(value, std::to_string(value))) _store.SetInt(_prefsName, value);
}

} // namespace core
