#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LocaleInfo {
    std::string language; // lower case ISO 639 code: "pt"
    std::string region;   // upper case ISO 3166 code, may be empty: "BR"

    // Language and region joined by an underscore ("pt_BR"), or the bare language.
    std::string Identifier() const { return region.empty() ? language : language + "_" + region; }
    bool operator==(const LocaleInfo&) const = default;
};

// The device's language and region: the first of SDL's preferred locales, else the environment, else
// English. On a Linux desktop the environment comes first, in the order its programs read it: the first
// readable entry of LANGUAGE's list, then LC_ALL, then LC_MESSAGES, then LANG (SDL's own list reads only
// LANGUAGE and LANG, so LC_ALL would lose). "C" and "POSIX" mean English.
class Locale {
public:
    struct Sources {
        std::function<std::vector<LocaleInfo>()> preferred;                      // SDL's list
        std::function<std::optional<std::string>(const char* name)> environment; // getenv
        bool environmentFirst = false;
    };
    static Sources SystemSources();

    explicit Locale(Sources sources = SystemSources());

    // Detected on the first call and kept; an override wins.
    LocaleInfo Current();
    std::string Language() { return Current().language; }
    std::string Region() { return Current().region; }
    std::string Identifier() { return Current().Identifier(); }

    void SetOverride(std::optional<LocaleInfo> locale) { _override = std::move(locale); }
    // Forgets the detected value, so the next call asks the sources again.
    void Refresh() { _detected.reset(); }

    // "pt_BR.UTF-8" -> pt / BR; "de-AT" -> de / AT; "sr_RS@latin" -> sr / RS; "C", "POSIX" -> en.
    // Nothing for text that names no language.
    static std::optional<LocaleInfo> Parse(std::string_view name);

private:
    LocaleInfo Detect() const;
    std::optional<LocaleInfo> FromEnvironment() const;

    Sources _sources;
    std::optional<LocaleInfo> _override;
    std::optional<LocaleInfo> _detected;
};

} // namespace engine
