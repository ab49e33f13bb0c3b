#pragma once
#include "engine/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The app's language: which text table is loaded, text lookups by key, and the device's language for the
// monetization SDK. Codes are lower case, a region joined by a hyphen: "en", "pt-br", "fa-ir".
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    // Raised after every change, also a change to the current code, with the code that was asked for
    // (after an unsupported code was replaced by the detected one).
    engine::Event<const std::string&> OnLocalizationChange;

    // The settings' fallback language; empty when the settings resource is missing.
    virtual std::string DefaultLanguageCode() const = 0;
    // The device's language mapped into the fixed list of raw codes (default "en"); once the user has picked
    // a language, that pick when the raw list holds it, else DefaultLanguageCode().
    virtual std::string CurrentRawLanguageCode() const = 0;
    // The loaded table's own "LanguageCode".
    virtual std::string CurrentLanguageCode() const = 0;
    // Right-to-left shaping and alignment: the current code is "ar", "fa-ir" or "he".
    virtual bool IsArabic() const = 0;
    // The device's language mapped into the app's supported languages, else DefaultLanguageCode().
    virtual std::string GetLanguageCode() const = 0;

    // An unsupported code is replaced by GetLanguageCode(). A manual change is remembered for good.
    virtual void LocalizationChange(std::string_view languageCode, bool isManual) = 0;

    virtual bool HasText(std::string_view key) const = 0;
    // Empty text, with a log line, for a missing key or an empty entry.
    virtual std::string GetText(std::string_view key) const = 0;
    // The resource path of the object template registered for the key in the current language (instantiate
    // it through the container), or nothing with a log line.
    virtual std::optional<std::string> GetLocalizedObject(std::string_view key) const = 0;
};

} // namespace core
