#pragma once
#include "core/localization/AbstractLanguageDefinition.h"
#include "core/localization/LocalizationLanguagesSettings.h"
#include "engine/device/DeviceServices.h"

namespace core {

// The device's language in the app's supported languages, from the settings resource.
class AppLanguageDefinition : public AbstractLanguageDefinition {
public:
    AppLanguageDefinition(engine::Locale& locale, LocalizationLanguagesSettings settings,
                          engine::RuntimePlatform platform)
        : AbstractLanguageDefinition(locale), _settings(std::move(settings)), _platform(platform) {}

    std::string DefaultLanguageCode() const override { return _settings.DefaultLanguageCode(); }
    bool IsLanguageSupported(std::string_view code) const override { return _settings.IsSupported(code); }
    // Hong Kong Chinese reads as Taiwanese when that is supported; an unsupported result is empty.
    std::string GetLanguageWithDialect() const override;
    // Ukrainian and Belarusian read as Russian, and on Android the old Indonesian code "in" as "id", where
    // the code itself is unsupported and the other is supported; a language with one dialect table only
    // reads as that table; an unsupported result is empty.
    std::string GetLanguage() const override;

    const LocalizationLanguagesSettings& Settings() const { return _settings; }
    bool AutoDetectLanguage() const { return _settings.AutoDetectLanguage(); }

private:
    std::string OnlyTableOf(const std::string& language) const;

    LocalizationLanguagesSettings _settings;
    engine::RuntimePlatform _platform;
};

} // namespace core
