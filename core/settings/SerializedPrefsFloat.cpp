/*
 * Reads and writes a float setting, turning away NaN and infinity before the validator is asked,
 * so a validator only has to judge finite numbers.
 */
#include "core/settings/SerializedPrefsFloat.h"

#include <cmath>
#include <cstdio>

namespace core {
namespace {

std::string Shown(float value) {
    char text[32];
    // Nine significant digits tell any two floats apart, so the log line identifies the exact
    // value: 0.1f shows as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace

SerializedPrefsFloat::SerializedPrefsFloat(engine::PreferenceStore& store, std::string prefsName,
                                           float defaultValue, Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), defaultValue, std::move(isValid)) {}

float SerializedPrefsFloat::GetValue() const {
    const auto stored = StoredFloat(_defaultValue);
    if (!stored) return Unusable("the stored value is not a number");
    if (!std::isfinite(*stored)) return Unusable("the stored value " + Shown(*stored) + " is not finite");
    return Checked(*stored, Shown(*stored));
}

void SerializedPrefsFloat::SetValue(float value) {
    if (!std::isfinite(value)) {
        engine::LogWarning(Tag, "\"" + _prefsName + "\": refused to store " + Shown(value));
        return;
    }
    // The finite check above is separate from AcceptWrite, which would let such a value through
    // when there is no validator.
    if (AcceptWrite(value, Shown(value))) _store.SetFloat(_prefsName, value);
}

} // namespace core
