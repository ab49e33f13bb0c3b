#pragma once
#include <string>
#include <string_view>

namespace engine {
class Locale;
}

namespace core {

// Maps the device's locale into a list of language codes. Detection reads the locale on every call, so an
// override set on it takes effect at once.
class AbstractLanguageDefinition {
public:
    explicit AbstractLanguageDefinition(engine::Locale& locale) : _locale(&locale) {}
    virtual ~AbstractLanguageDefinition() = default;

    virtual std::string DefaultLanguageCode() const = 0;
    virtual bool IsLanguageSupported(std::string_view code) const = 0;
    // The locale's identifier ("pt_BR") in lower case with hyphens: "pt-br"; "es-us" reads as "es-mx".
    virtual std::string GetLanguageWithDialect() const;
    // The bare language in lower case; the old code "iw" reads as "he".
    virtual std::string GetLanguage() const;

    // The dialect when supported, else the language when supported, else DefaultLanguageCode().
    std::string GetLanguageCode() const;

protected:
    engine::Locale& DeviceLocale() const { return *_locale; }

private:
    engine::Locale* _locale;
};

} // namespace core
