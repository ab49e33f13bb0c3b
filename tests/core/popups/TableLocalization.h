/*
 * Loads a shipped text table from disk and serves it through the localization interface, so popups
 * can be tested with real texts. The constructor fills the language code and the key-to-text map
 * once, and the getters only read them. The free functions list the table files and turn a file's
 * name into a test name, which lets a parameterized suite run once per table.
 */
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include "core/localization/ILocalizationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "BuildPaths.h"

namespace popuptest {

// One text table of the game's, read as it ships, standing in for the localization controller.
class TableLocalization : public core::ILocalizationController {
public:
    // Parsing runs without exceptions: a missing or malformed file leaves both members empty, and
    // Loaded() is how a caller finds out.
    explicit TableLocalization(const std::filesystem::path& file) {
        std::ifstream in(file);
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (table.is_discarded()) return;
        _code = table.value("LanguageCode", "");
        const nlohmann::json values = table.value("TextValues", nlohmann::json::object());
        // Entries that are not strings are left out, so HasText() answers false for their keys.
        for (const auto& [key, value] : values.items())
            if (value.is_string()) _texts[key] = value.get<std::string>();
    }
    bool Loaded() const { return !_code.empty() && !_texts.empty(); }
    // Searches the texts, not the keys, for an exact match.
    bool Shows(const std::string& text) const {
        return std::any_of(_texts.begin(), _texts.end(),
                           [&](const auto& entry) { return entry.second == text; });
    }

    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return _code; }
    std::string CurrentLanguageCode() const override { return _code; }
    // True for Persian as well; the code must match exactly, so "fa" alone gives false.
    bool IsArabic() const override { return _code == "ar" || _code == "fa-ir"; }
    std::string GetLanguageCode() const override { return _code; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view key) const override { return _texts.count(std::string(key)) > 0; }
    // An unknown key gives an empty string, just as an empty text does; HasText() tells them
    // apart.
    std::string GetText(std::string_view key) const override {
        auto it = _texts.find(std::string(key));
        return it == _texts.end() ? std::string() : it->second;
    }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }

private:
    std::string _code;
    std::map<std::string, std::string> _texts;
};

// The text tables the game ships, in name order.
inline std::vector<std::filesystem::path> ShippedTextTables() {
    const std::filesystem::path tables =
        std::filesystem::path(GAME_SOURCE_RESOURCES) / "Localization" / "Text";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(tables))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps the test order stable.
    std::sort(files.begin(), files.end());
    return files;
}

// The name of a language's test: the table's code, letters and digits only ("pt-br" -> "pt_br").
inline std::string LanguageName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.stem().string();
    // The cast matters because isalnum is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace popuptest
