/*
 * Finds languages by code and serves the texts and object paths of the loaded one, held as a
 * pointer into _languages. Find resolves codes for both SupportedCode and SetLanguage, and until
 * SetLanguage has succeeded once, FindText and FindObject find nothing. The pointer stays good
 * because nothing here changes _languages after construction.
 */
#include "platform/localization/LanguageManager.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool SameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative char values, hence the cast.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

const PackageLanguage* LanguageManager::Find(std::string_view code) const {
    if (code.empty()) return nullptr;
    const auto found =
        std::find_if(_languages.begin(), _languages.end(),
                     [&](const PackageLanguage& language) { return SameCode(language.code, code); });
    return found == _languages.end() ? nullptr : &*found;
}

std::optional<std::string> LanguageManager::SupportedCode(std::string_view code) const {
    if (const PackageLanguage* language = Find(code)) return language->code;
    return std::nullopt;
}

bool LanguageManager::SetLanguage(std::string_view code) {
    const PackageLanguage* language = Find(code);
    if (!language) return false;
    // Set before the event is raised, so a handler asking for a text gets the new language's.
    // Choosing the loaded language again raises the event too.
    _current = language;
    OnLanguageChanged.Raise();
    return true;
}

const std::string* LanguageManager::FindText(std::string_view key) const {
    if (!_current) return nullptr;
    const auto found = _current->texts.find(key);
    return found == _current->texts.end() ? nullptr : &found->second;
}

std::optional<std::string> LanguageManager::FindObject(std::string_view key) const {
    if (!_current) return std::nullopt;
    const auto found = _current->objects.find(key);
    if (found == _current->objects.end()) return std::nullopt;
    return found->second;
}

} // namespace platform
