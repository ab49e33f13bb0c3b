/*
 * Declares the integer setting, which reads as its default when the stored value has another type
 * or fails the validator.
 */
#pragma once
#include "core/settings/SerializedPrefsValue.h"

namespace core {

class SerializedPrefsInt : public SerializedPrefsValue<int> {
public:
    SerializedPrefsInt(engine::PreferenceStore& store, std::string prefsName, int defaultValue,
                       Validator isValid = {});
    int GetValue() const override;
    void SetValue(int value) override;
};

} // namespace core
