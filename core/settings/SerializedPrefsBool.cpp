#include "core/settings/SerializedPrefsBool.h"

namespace core {

SerializedPrefsBool::SerializedPrefsBool(engine::PreferenceStore& store, std::string prefsName, bool defaultValue,
                                         Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), defaultValue, std::move(isValid)) {}

bool SerializedPrefsBool::GetValue() const {
    const int fallback = _defaultValue ? 1 : 0;
    const int stored = _store.GetInt(_prefsName, fallback);
    // Asking again with another default tells a stored integer from the quiet default of a foreign type.
    if (stored == fallback && HoldsOtherType(_store.GetInt(_prefsName, 1 - fallback) == stored))
        return Unusable("the stored value is not an integer");
    const bool value = stored != 0;
    return Checked(value, value ? "true" : "false");
}

void SerializedPrefsBool::SetValue(bool value) {
    if (AcceptWrite(value, value ? "true" : "false")) _store.SetInt(_prefsName, value ? 1 : 0);
}

} // namespace core
