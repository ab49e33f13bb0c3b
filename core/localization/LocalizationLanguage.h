#pragma once
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace core {

// One language's text table, from "Localization/Text/{code}.json": {"LanguageCode", "TextValues"}.
class LocalizationLanguage {
public:
    LocalizationLanguage() = default;
    LocalizationLanguage(std::string languageCode, std::map<std::string, std::string, std::less<>> textValues)
        : _languageCode(std::move(languageCode)), _textValues(std::move(textValues)) {}

    // Nothing when "TextValues" is not an object. A missing "LanguageCode" takes `requestedCode`; entries
    // that are not text are skipped. Both with a log line naming `source`.
    static std::optional<LocalizationLanguage>
    FromJson(const nlohmann::json& json, std::string_view requestedCode, std::string_view source);
    // The table of `code`, or nothing (the resources log a missing file).
    static std::optional<LocalizationLanguage> Load(const engine::Resources& resources,
                                                    std::string_view code);

    const std::string& LanguageCode() const { return _languageCode; }
    const std::map<std::string, std::string, std::less<>>& TextValues() const { return _textValues; }
    bool HasText(std::string_view key) const { return _textValues.find(key) != _textValues.end(); }
    // Nothing for a missing key.
    const std::string* FindText(std::string_view key) const;

private:
    std::string _languageCode;
    std::map<std::string, std::string, std::less<>> _textValues;
};

} // namespace core
