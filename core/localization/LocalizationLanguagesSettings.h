#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace core {

// The app's languages, from "Localization/Settings/LanguagesSettings.json":
// {"DefaultLanguageCode", "AutoDetectLanguage", "SupportedLanguages"}. Codes are kept in lower case.
class LocalizationLanguagesSettings {
public:
    // What a missing resource gives: detection on every start, no default, no languages.
    LocalizationLanguagesSettings() = default;
    LocalizationLanguagesSettings(std::string defaultLanguageCode, bool autoDetectLanguage,
                                  std::vector<std::string> supportedLanguages);

    // A field that is missing or of the wrong type keeps its value from the default constructor, with a
    // log line; a document that is not an object gives nothing.
    static std::optional<LocalizationLanguagesSettings> FromJson(const nlohmann::json& json);
    // The resource, or the defaults above with a log line when it is missing or unreadable.
    static LocalizationLanguagesSettings Load(const engine::Resources& resources);

    const std::string& DefaultLanguageCode() const { return _defaultLanguageCode; }
    bool AutoDetectLanguage() const { return _autoDetectLanguage; }
    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
    bool IsSupported(std::string_view code) const;

private:
    std::string _defaultLanguageCode;
    bool _autoDetectLanguage = true;
    std::vector<std::string> _supportedLanguages;
};

} // namespace core
