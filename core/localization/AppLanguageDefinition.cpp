#include "core/localization/AppLanguageDefinition.h"

namespace core {

std::string AppLanguageDefinition::GetLanguageWithDialect() const {
    std::string code = AbstractLanguageDefinition::GetLanguageWithDialect();
    if (code == "zh-hk" && IsLanguageSupported("zh-tw")) code = "zh-tw";
    // Empty tells the inherited GetLanguageCode to try the next step: an unsupported "uk-ua" gives
    // way to GetLanguage, where "uk" may become "ru".
    return IsLanguageSupported(code) ? code : std::string();
}

std::string AppLanguageDefinition::GetLanguage() const {
    std::string code = AbstractLanguageDefinition::GetLanguage();
    if ((code == "ua" || code == "uk" || code == "be") && !IsLanguageSupported(code) &&
        IsLanguageSupported("ru"))
        code = "ru";
    // Java on Android still reports Indonesian by its withdrawn code.
    if (_platform == engine::RuntimePlatform::Android && code == "in" && !IsLanguageSupported("in") &&
        IsLanguageSupported("id"))
        code = "id";
    if (IsLanguageSupported(code)) return code;
    return OnlyTableOf(code);
}

// A language whose one table is a dialect ("fa" with only "fa-ir") reads as that table. Chinese is left
// out: its tables differ by script, which a region does not tell.
std::string AppLanguageDefinition::OnlyTableOf(const std::string& language) const {
    if (language.empty() || language == "zh") return {};
    const std::string prefix = language + "-";
    std::string found;
    for (const std::string& code : _settings.SupportedLanguages()) {
        if (!code.starts_with(prefix)) continue;
        if (!found.empty()) return {};
        found = code;
    }
    return found;
}

} // namespace core
