/*
 * Looks a code up by exact, case-sensitive comparison: "en-gb" is found, "en-GB" is not.
 */
#include "core/localization/RawLanguageDefinition.h"

#include <algorithm>

namespace core {

bool RawLanguageDefinition::IsLanguageSupported(std::string_view code) const {
    return std::find(RawLanguageCodes.begin(), RawLanguageCodes.end(), code) != RawLanguageCodes.end();
}

} // namespace core
