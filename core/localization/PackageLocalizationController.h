#pragma once
#include "core/localization/ILocalizationController.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

#include <string>
#include <string_view>

namespace engine {
class Locale;
class PreferenceStore;
} // namespace engine

namespace platform {
class LanguageManager;
}

namespace core {

// The localization controller over a published localization package's language manager; the app binds the
// spreadsheet one instead. The saved code is the preference "SAVED_LANGUAGE_CODE", read and written
// directly. Made, it keeps the manager across scenes, passes on its language changes and picks a language:
// the saved one as it is; else the device's culture (or its bare language) when the package has it; else
// "ru" for a device in Russian, Ukrainian or Belarusian and "zh-CN" for one in Chinese, when the package has
// those. A language it picked by itself is saved.
class PackageLocalizationController : public ILocalizationController, public engine::Trackable {
public:
    static constexpr std::string_view SavedLanguageCodeKey = "SAVED_LANGUAGE_CODE";

    PackageLocalizationController(platform::LanguageManager& manager, engine::PreferenceStore& prefs,
                                  engine::Locale& locale);

    // The package has no settings resource: no default of its own.
    std::string DefaultLanguageCode() const override { return {}; }
    std::string CurrentRawLanguageCode() const override { return CurrentLanguageCode(); }
    std::string CurrentLanguageCode() const override;
    bool IsArabic() const override;
    // The package cannot say: an error line and empty text.
    std::string GetLanguageCode() const override;
    // Nothing for a code the package lacks; else the code is saved and the language picked again.
    void LocalizationChange(std::string_view languageCode, bool isManual) override;
    bool HasText(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;
    std::optional<std::string> GetLocalizedObject(std::string_view key) const override;

private:
    void Detect();
    bool TrySet(std::string_view code);

    engine::Ref<platform::LanguageManager> _manager;
    engine::PreferenceStore& _prefs;
    engine::Locale& _locale;
    engine::Subscription _languageChanged;
};

} // namespace core
