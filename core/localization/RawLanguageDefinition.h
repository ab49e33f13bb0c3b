#pragma once
#include "core/localization/AbstractLanguageDefinition.h"

#include <array>
#include <string_view>

namespace core {

// The device's language in the fixed list the monetization SDK picks its regional server and creatives by.
class RawLanguageDefinition : public AbstractLanguageDefinition {
public:
    static constexpr std::array<std::string_view, 29> RawLanguageCodes = {
        "ru",    "uk",    "be",    "kk",    "en", "en-gb", "en-ca", "ar",    "de", "es",
        "es-mx", "es-cl", "fr",    "fr-ca", "hi", "id",    "it",    "ja",    "ko", "ms",
        "pl",    "pt",    "pt-br", "th",    "tr", "vi",    "zh",    "zh-tw", "he"};

    using AbstractLanguageDefinition::AbstractLanguageDefinition;

    std::string DefaultLanguageCode() const override { return "en"; }
    bool IsLanguageSupported(std::string_view code) const override;
};

} // namespace core
