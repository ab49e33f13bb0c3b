/*
 * Builds a working localization controller for layout tests from files it writes itself. The
 * constructor fixes the device locale, writes the settings and one text table per language, and
 * only then creates the controller, so the controller never meets a half-filled folder. A test
 * then changes the language through Switch.
 */
#pragma once
#include "core/localization/GoogleSheetsLocalizationController.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace layouttest {

// The real localization controller over text tables in a temporary resource folder: English (the
// device's language), Russian and German, each with a "Greeting" text of a different length.
struct LocalizationRig {
    // Comes first because the paths of prefs and resources are made from it, and so it is also
    // destroyed last.
    storagetest::TempFolder folder;
    engine::PreferenceStore prefs{folder / "prefs.sqlite"};
    engine::Resources resources{{folder / "resources"}};
    engine::Locale locale{engine::Locale::Sources{}};
    // Declared last, so it is destroyed before the resources, prefs and locale it was given.
    std::unique_ptr<core::GoogleSheetsLocalizationController> localization;

    LocalizationRig() {
        locale.SetOverride(engine::LocaleInfo{"en", "US"});
        Write("Localization/Settings/LanguagesSettings.json",
              nlohmann::json{{"DefaultLanguageCode", "en"},
                             {"AutoDetectLanguage", false},
                             {"SupportedLanguages", {"en", "ru", "de"}}});
        Table("en", "Hi");
        Table("ru", "Здравствуйте");
        Table("de", "Guten Tag");
        localization = std::make_unique<core::GoogleSheetsLocalizationController>(
            core::GoogleSheetsLocalizationController::Dependencies{
                .resources = resources, .prefs = prefs, .locale = locale});
    }

    void Switch(const std::string& code) { localization->LocalizationChange(code, true); }

private:
    void Write(const std::string& path, const nlohmann::json& json) {
        // Paths are relative to the folder that resources reads from, so "resources/" is put in
        // front.
        folder.Write("resources/" + path, json.dump());
    }
    void Table(const std::string& code, const std::string& greeting) {
        Write("Localization/Text/" + code + ".json",
              nlohmann::json{{"LanguageCode", code}, {"TextValues", {{"Greeting", greeting}}}});
    }
};

} // namespace layouttest
