/*
 * Turns raw locale names, from SDL or environment variables, into a checked pair of language and
 * region. Parse reads the names of both sources, so they accept the same spellings and give the
 * same casing. Current answers with the override, then with the kept result, and runs Detect only
 * when neither is there. The sources are held as functions, so detection itself touches neither
 * SDL nor getenv.
 */
#include "engine/device/Locale.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
// True for empty text as well, which lets Parse run it on a missing region. The cast is needed
// because isalpha is undefined for negative char values.
bool AllAlpha(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}
std::string Cased(std::string_view s, bool upper) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

std::optional<LocaleInfo> Locale::Parse(std::string_view name) {
    // language[_territory][.codeset][@modifier]; hyphens as SDL and BCP 47 write them.
    name = name.substr(0, name.find_first_of(".@:"));
    if (name == "C" || name == "POSIX") return LocaleInfo{"en", ""};
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    std::string_view region =
        separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    // A script subtag ("zh-Hant-TW") sits between language and region.
    if (const std::size_t next = region.find_first_of("_-"); next != std::string_view::npos) {
        // "zh-Hant-TW" arrives here as "Hant-TW": 7 - 4 - 1 = 2 characters follow the hyphen, so
        // TW is the region. In "de-DE-1996" four follow, and DE stays.
        if (region.size() - next - 1 == 2)
            region = region.substr(next + 1);
        else
            region = region.substr(0, next);
    }
    // A bad language rejects the whole name, while a bad region is only dropped: "es-419" gives es
    // without a region.
    if (language.size() < 2 || language.size() > 3 || !AllAlpha(language)) return std::nullopt;
    if (!AllAlpha(region) || (region.size() != 2 && !region.empty())) region = {};
    return LocaleInfo{Cased(language, false), Cased(region, true)};
}

Locale::Sources Locale::SystemSources() {
    Sources sources;
    sources.preferred = [] {
        std::vector<LocaleInfo> locales;
        SDL_Locale* list = SDL_GetPreferredLocales();
        if (!list) return locales;
        for (const SDL_Locale* l = list; l->language; ++l) {
            std::string name = l->language;
            if (l->country) name += std::string("_") + l->country;
            // SDL passes "POSIX" through as a language; it is no preference.
            if (name == "C" || name == "POSIX") continue;
            if (auto parsed = Parse(name)) locales.push_back(*parsed);
        }
        // Freed only after the loop, since the names are copied out of SDL's list while it runs.
        SDL_free(list);
        return locales;
    };
    sources.environment = [](const char* variable) -> std::optional<std::string> {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset, so the search moves on to the next one.
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
#if defined(__linux__) && !defined(__ANDROID__)
    sources.environmentFirst = true;
#endif
    return sources;
}

Locale::Locale(Sources sources) : _sources(std::move(sources)) {}

LocaleInfo Locale::Current() {
    if (_override) return *_override;
    if (!_detected) _detected = Detect();
    return *_detected;
}

LocaleInfo Locale::Detect() const {
    if (_sources.environmentFirst)
        if (auto found = FromEnvironment()) return *found;
    if (_sources.preferred) {
        const std::vector<LocaleInfo> preferred = _sources.preferred();
        if (!preferred.empty()) return preferred.front();
    }
    if (!_sources.environmentFirst)
        if (auto found = FromEnvironment()) return *found;
    return {"en", ""};
}

std::optional<LocaleInfo> Locale::FromEnvironment() const {
    if (!_sources.environment) return std::nullopt;
    if (const auto list = _sources.environment("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // An entry that cannot be read is skipped: "x:de" fails on the one-letter "x" and then
            // gives de.
            if (auto parsed = Parse(rest.substr(0, colon))) return parsed;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = _sources.environment(variable);
        if (!value) continue;
        if (auto parsed = Parse(*value)) return parsed;
    }
    return std::nullopt;
}

} // namespace engine
