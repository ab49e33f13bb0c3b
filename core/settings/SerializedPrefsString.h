/*
 * Declares the text setting, which reads as its default when the key holds another type or the
 * validator rejects the text.
 */
#pragma once
#include "core/settings/SerializedPrefsValue.h"

namespace core {

class SerializedPrefsString : public SerializedPrefsValue<std::string> {
public:
    SerializedPrefsString(engine::PreferenceStore& store, std::string prefsName, std::string defaultValue,
                          Validator isValid = {});
    std::string GetValue() const override;
    void SetValue(std::string value) override;
};

} // namespace core
