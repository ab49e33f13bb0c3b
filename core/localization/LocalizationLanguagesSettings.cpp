/*
 * Reads the language settings and keeps their codes in lower case, so that lookups can compare
 * plainly. Load takes the JSON resource through FromJson, which judges each field by itself: a bad
 * one is logged and keeps its default while the others still apply. Only a missing resource or a
 * document that is not an object makes Load return the defaults as a whole.
 */
#include "core/localization/LocalizationLanguagesSettings.h"

#include "core/localization/LocalizationUtils.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace core {
namespace {
constexpr std::string_view Tag = "LOCALIZATION";

void LogBadField(std::string_view field) {
    engine::LogWarning(Tag, std::string(LocalizationUtils::SettingsPath) + ": \"" + std::string(field) +
                                "\" is missing or of the wrong type; its default is used");
}
} // namespace

LocalizationLanguagesSettings::LocalizationLanguagesSettings(std::string defaultLanguageCode,
                                                             bool autoDetectLanguage,
                                                             std::vector<std::string> supportedLanguages)
    : _defaultLanguageCode(LocalizationUtils::ToLowerInvariant(defaultLanguageCode)),
      _autoDetectLanguage(autoDetectLanguage) {
    for (const auto& code : supportedLanguages)
        _supportedLanguages.push_back(LocalizationUtils::ToLowerInvariant(code));
}

std::optional<LocalizationLanguagesSettings>
LocalizationLanguagesSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    LocalizationLanguagesSettings settings;

    if (auto it = json.find("DefaultLanguageCode"); it != json.end() && it->is_string())
        settings._defaultLanguageCode = LocalizationUtils::ToLowerInvariant(it->get<std::string>());
    else
        LogBadField("DefaultLanguageCode");

    // Only a JSON boolean is accepted: with 0 or "false" here, detection stays on, as it is by
    // default.
    if (auto it = json.find("AutoDetectLanguage"); it != json.end() && it->is_boolean())
        settings._autoDetectLanguage = it->get<bool>();
    else
        LogBadField("AutoDetectLanguage");

    if (auto it = json.find("SupportedLanguages"); it != json.end() && it->is_array()) {
        for (const auto& code : *it) {
            // A bad entry costs only itself and one log line: ["EN", 5, "De"] gives "en" and "de".
            if (code.is_string())
                settings._supportedLanguages.push_back(
                    LocalizationUtils::ToLowerInvariant(code.get<std::string>()));
            else
                LogBadField("SupportedLanguages");
        }
    } else {
        LogBadField("SupportedLanguages");
    }
    return settings;
}

LocalizationLanguagesSettings LocalizationLanguagesSettings::Load(const engine::Resources& resources) {
    // Both steps can come back empty, and either case falls through to the warning and the
    // defaults.
    if (auto json = resources.LoadJson(LocalizationUtils::SettingsPath))
        if (auto settings = FromJson(*json)) return *settings;
    engine::LogWarning(Tag, "no usable language settings at " + std::string(LocalizationUtils::SettingsPath) +
                                ": the language is detected on every start and no language is supported");
    return {};
}

bool LocalizationLanguagesSettings::IsSupported(std::string_view code) const {
    // Exact comparison against lowered codes, so the caller must lower its own first: "pt-br" can
    // match, "pt-BR" cannot. An empty list supports nothing.
    return std::find(_supportedLanguages.begin(), _supportedLanguages.end(), code) !=
           _supportedLanguages.end();
}

} // namespace core
