/*
 * Narrows the detected language to codes the app supports, trying a related code where one is
 * defined.
 */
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
    return IsLanguageSupported(code) ? code : std::string();
}

} // namespace core
