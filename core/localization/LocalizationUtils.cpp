/*
 * Joins the localization folder constants with language codes and keys into resource paths, and
 * holds the small text helpers the controllers share. Nothing here touches the disk or keeps
 * state: paths are only composed, and a missing text is logged and turned into an empty string.
 */
#include "core/localization/LocalizationUtils.h"

#include "engine/Log.h"

namespace core {

std::string LocalizationUtils::GetLanguageFileResourcesPath(std::string_view code) {
    return std::string(TextFolder) + "/" + std::string(code) + ".json";
}

std::string LocalizationUtils::GetLocalizedTemplatePath(std::string_view code, std::string_view key) {
    return std::string(TemplatesFolder) + "/" + std::string(code) + "/" + std::string(key);
}

std::filesystem::path
LocalizationUtils::GetLocalizationFolderFullPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Resources" / std::filesystem::path(std::string(TextFolder));
}

std::filesystem::path LocalizationUtils::GetLanguageFileFullPath(const std::filesystem::path& dataFolder,
                                                                 std::string_view code) {
    // With data folder "data" and code "en" this gives data/Resources/Localization/Text/en.json.
    return dataFolder / "Resources" / std::filesystem::path(GetLanguageFileResourcesPath(code));
}

std::string LocalizationUtils::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    // Only the bytes of A to Z shift, so the bytes of multi-byte UTF-8 characters pass through
    // unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool LocalizationUtils::IsRightToLeft(std::string_view code) {
    const std::string lower = ToLowerInvariant(code);
    // Hebrew reads right to left as well, though its script is not Arabic.
    return lower == "ar" || lower == "fa-ir" || lower == "he";
}

std::string LocalizationUtils::TextOrLogged(const std::string* text, std::string_view key,
                                            std::string_view languageCode) {
    constexpr std::string_view Tag = "LOCALIZATION";
    // A null text falls through to the next check as well and so logs two lines; a text that is
    // present but empty logs only the second.
    if (!text) engine::LogError(Tag, "Missing text with key: " + std::string(key));
    if (!text || text->empty()) {
        engine::LogError(Tag, "Empty localized text with key: " + std::string(key) +
                                  ", languageCode: " + std::string(languageCode));
        return {};
    }
    return *text;
}

} // namespace core
