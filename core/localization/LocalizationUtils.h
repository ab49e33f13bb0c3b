#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// Where the localization resources live.
struct LocalizationUtils {
    static constexpr std::string_view LocalizationFolder = "Localization";
    static constexpr std::string_view TextFolder = "Localization/Text";
    static constexpr std::string_view SettingsPath = "Localization/Settings/LanguagesSettings.json";
    // One folder per language code, one object template per key.
    static constexpr std::string_view TemplatesFolder = "Localization/Templates";

    // "Localization/Text/{code}.json": the text table of a language.
    static std::string GetLanguageFileResourcesPath(std::string_view code);
    // "Localization/Templates/{code}/{key}": the localized object template of a key.
    static std::string GetLocalizedTemplatePath(std::string_view code, std::string_view key);

    // The same places under a data folder joined with "Resources", for authoring tools.
    static std::filesystem::path GetLocalizationFolderFullPath(const std::filesystem::path& dataFolder);
    static std::filesystem::path GetLanguageFileFullPath(const std::filesystem::path& dataFolder,
                                                         std::string_view code);

    // ASCII lower case: codes are compared without the current culture.
    static std::string ToLowerInvariant(std::string_view text);
    // Labels lay such a language out right to left: "ar", "fa-ir", "he", in any letter case.
    static bool IsRightToLeft(std::string_view code);
    // The text found for a key; for none, or an empty one, empty text and the lines that say so.
    static std::string TextOrLogged(const std::string* text, std::string_view key,
                                    std::string_view languageCode);
};

} // namespace core
