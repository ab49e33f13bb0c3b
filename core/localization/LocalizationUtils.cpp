#include "core/localization/LocalizationUtils.h"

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
    return dataFolder / "Resources" / std::filesystem::path(GetLanguageFileResourcesPath(code));
}

std::string LocalizationUtils::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace core
