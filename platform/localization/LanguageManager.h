#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One language of a localization package: its culture code ("en", "pt-BR", "zh-CN"), its texts by key and
// the resource paths of its localized object templates by key.
struct PackageLanguage {
    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::string, std::less<>> objects;
};

// The language manager of a published localization package, as the desktop build carries it: the languages
// the package was given, the loaded one, and an event after every change. A component, so that it can be
// kept across scenes on its object. Codes match in any letter case. Main thread only.
class LanguageManager : public engine::Component {
public:
    explicit LanguageManager(std::vector<PackageLanguage> languages = {})
        : _languages(std::move(languages)) {}

    engine::Event<> OnLanguageChanged;

    // The package's own spelling of a supported code, or nothing.
    std::optional<std::string> SupportedCode(std::string_view code) const;
    // Loads a supported language and raises OnLanguageChanged; false, changing nothing, for any other code.
    bool SetLanguage(std::string_view code);
    // Empty until a language was loaded.
    const std::string& CurrentCode() const { return _current ? _current->code : _none; }

    const std::string* FindText(std::string_view key) const;
    std::optional<std::string> FindObject(std::string_view key) const;

private:
    const PackageLanguage* Find(std::string_view code) const;

    std::vector<PackageLanguage> _languages;
    const PackageLanguage* _current = nullptr;
    std::string _none;
};

} // namespace platform
