#pragma once
#include "core/settings/SerializedPrefsValue.h"

namespace core {

// Only finite numbers: a stored NaN or infinity reads as the default, and writing one is refused, both
// with a log line.
class SerializedPrefsFloat : public SerializedPrefsValue<float> {
public:
    SerializedPrefsFloat(engine::PreferenceStore& store, std::string prefsName, float defaultValue,
                         Validator isValid = {});
    float GetValue() const override;
    void SetValue(float value) override;
};

} // namespace core
