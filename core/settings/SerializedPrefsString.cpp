/*
 * Passes a text setting to and from the store unchanged, adding quotes only for the log lines.
 */
#include "core/settings/SerializedPrefsString.h"

namespace core {

SerializedPrefsString::SerializedPrefsString(engine::PreferenceStore& store, std::string prefsName,
                                             std::string defaultValue, Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), std::move(defaultValue), std::move(isValid)) {}

std::string SerializedPrefsString::GetValue() const {
    auto stored = StoredString(_defaultValue);
    if (!stored) return Unusable("the stored value is not a text");
    // Made before the move below, which may leave *stored empty; the log line still needs the
    // text.
    const std::string shown = "\"" + *stored + "\"";
    return Checked(std::move(*stored), shown);
}

void SerializedPrefsString::SetValue(std::string value) {
    if (AcceptWrite(value, "text \"" + value + "\"")) _store.SetString(_prefsName, value);
}

} // namespace core
