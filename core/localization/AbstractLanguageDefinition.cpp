#include "core/localization/AbstractLanguageDefinition.h"

#include "core/localization/LocalizationUtils.h"
#include "engine/device/Locale.h"

#include <algorithm>

namespace core {

std::string AbstractLanguageDefinition::GetLanguageWithDialect() const {
    std::string code = LocalizationUtils::ToLowerInvariant(DeviceLocale().Identifier());
    std::replace(code.begin(), code.end(), '_', '-');
    // Spanish as spoken in the United States is closest to the Mexican table.
    if (code == "es-us") code = "es-mx";
    return code;
}

std::string AbstractLanguageDefinition::GetLanguage() const {
    std::string code = LocalizationUtils::ToLowerInvariant(DeviceLocale().Language());
    // Older systems still report Hebrew by its withdrawn code.
    if (code == "iw") code = "he";
    return code;
}

std::string AbstractLanguageDefinition::GetLanguageCode() const {
    if (std::string dialect = GetLanguageWithDialect(); !dialect.empty() && IsLanguageSupported(dialect))
        return dialect;
    if (std::string language = GetLanguage(); !language.empty() && IsLanguageSupported(language))
        return language;
    return DefaultLanguageCode();
}

} // namespace core
