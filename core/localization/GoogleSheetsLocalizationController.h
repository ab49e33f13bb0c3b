#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "core/settings/SerializedPrefsString.h"
#include "core/localization/AppLanguageDefinition.h"
#include "core/localization/ILocalizationController.h"
#include "core/localization/LocalizationLanguage.h"
#include "core/localization/RawLanguageDefinition.h"
#include "engine/Container.h"
#include "engine/device/DeviceServices.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Locale;
class PreferenceStore;
class Resources;
class World;
} // namespace engine

namespace core {

// The app's localization: text tables exported from the authoring spreadsheets and packed as resources.
// The language is chosen while the controller is made: the detected one when the settings say so, else the
// saved one (itself the detected one until something was saved).
class GoogleSheetsLocalizationController : public ILocalizationController, public engine::IInitializable {
public:
    static constexpr std::string_view SavedLanguageCodeKey = "SAVED_LANGUAGE_CODE";
    static constexpr std::string_view SavedLanguageIsManualKey = "SAVED_LANGUAGE_IS_MANUAL";
    // The table tried last when neither the asked language nor the settings' default has one.
    static constexpr std::string_view LastResortLanguageCode = "en";

    struct Dependencies {
        const engine::Resources& resources;
        engine::PreferenceStore& prefs;
        engine::Locale& locale;
        engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
        // Where localized object templates are registered; none answers no template.
        const engine::World* templates = nullptr;
    };
    // Sets the analytics user property "Language".
    using LanguagePropertySetter = std::function<void(const std::string& code)>;

    explicit GoogleSheetsLocalizationController(Dependencies dependencies);

    // Injection after construction: language changes from now on reach analytics (the first one, made in
    // the constructor, does not).
    void SetLanguagePropertySetter(LanguagePropertySetter setter) {
        _setLanguageProperty = std::move(setter);
    }
    // Reports the current code to analytics. Bound under its interface only, the container never calls it.
    void Initialize() override;

    std::string DefaultLanguageCode() const override { return _appLanguageDefinition.DefaultLanguageCode(); }
    std::string CurrentRawLanguageCode() const override;
    std::string CurrentLanguageCode() const override { return _currentLanguage.LanguageCode(); }
    bool IsArabic() const override;
    std::string GetLanguageCode() const override { return _appLanguageDefinition.GetLanguageCode(); }
    void LocalizationChange(std::string_view languageCode, bool isManual) override;
    bool HasText(std::string_view key) const override { return _currentLanguage.HasText(key); }
    std::string GetText(std::string_view key) const override;
    std::optional<std::string> GetLocalizedObject(std::string_view key) const override;

    const LocalizationLanguagesSettings& Settings() const { return _appLanguageDefinition.Settings(); }
    bool IsManualLanguage() const { return _savedLanguageIsManual.Value(); }
    std::string SavedLanguageCode() const { return _savedLanguageCode.Value(); }

private:
    // The table of `code`, else of the settings' default, else of LastResortLanguageCode, else an empty one.
    LocalizationLanguage LoadTable(const std::string& code) const;

    const engine::Resources* _resources;
    const engine::World* _templates;
    RawLanguageDefinition _rawLanguageDefinition;
    AppLanguageDefinition _appLanguageDefinition;
    SerializedPrefsString _savedLanguageCode;
    SerializedPrefsBool _savedLanguageIsManual;
    LocalizationLanguage _currentLanguage;
    LanguagePropertySetter _setLanguageProperty;
};

} // namespace core
