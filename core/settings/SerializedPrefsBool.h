#pragma once
#include "core/settings/SerializedPrefsValue.h"

namespace core {

// Stored as the integer 1 for true and 0 for false; any non-zero integer (another writer's 2) reads true.
class SerializedPrefsBool : public SerializedPrefsValue<bool> {
public:
    SerializedPrefsBool(engine::PreferenceStore& store, std::string prefsName, bool defaultValue,
                        Validator isValid = {});
    bool GetValue() const override;
    void SetValue(bool value) override;
};

} // namespace core
