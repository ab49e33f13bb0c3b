#include "core/localization/LocalizationLanguage.h"
#include "core/localization/LocalizationLanguagesSettings.h"
#include "core/localization/RawLanguageDefinition.h"
#include "engine/storage/Resources.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include "BuildPaths.h"

using namespace core;

namespace {

// The packed resources of the source tree, read the way the game reads them.
const engine::Resources& Shipped() {
    static const engine::Resources resources({GAME_SOURCE_RESOURCES});
    return resources;
}

const LocalizationLanguagesSettings& ShippedSettings() {
    static const LocalizationLanguagesSettings settings = LocalizationLanguagesSettings::Load(Shipped());
    return settings;
}

const LocalizationLanguage& TableOf(const std::string& code) {
    static std::map<std::string, LocalizationLanguage> tables;
    auto it = tables.find(code);
    if (it == tables.end()) {
        auto table = LocalizationLanguage::Load(Shipped(), code);
        it = tables.emplace(code, table.value_or(LocalizationLanguage{})).first;
    }
    return it->second;
}

bool IsEnglish(const std::string& code) {
    return code == "en" || code.rfind("en-", 0) == 0;
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

TEST(ShippedLocalization, SettingsListTheRawLanguagesAndPersian) {
    const LocalizationLanguagesSettings& settings = ShippedSettings();
    std::set<std::string> expected(RawLanguageDefinition::RawLanguageCodes.begin(),
                                   RawLanguageDefinition::RawLanguageCodes.end());
    expected.insert("fa-ir");
    const std::vector<std::string>& listed = settings.SupportedLanguages();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), expected);
    EXPECT_EQ(listed.size(), expected.size()) << "a code is listed twice";
    EXPECT_EQ(settings.DefaultLanguageCode(), "en");
    EXPECT_TRUE(settings.IsSupported(settings.DefaultLanguageCode()));
}

class ShippedTable : public testing::TestWithParam<std::string> {};

TEST_P(ShippedTable, ParsesUnderItsOwnCode) {
    const std::string& code = GetParam();
    auto table = LocalizationLanguage::Load(Shipped(), code);
    ASSERT_TRUE(table) << code;
    EXPECT_EQ(table->LanguageCode(), code);
}

TEST_P(ShippedTable, HoldsTheEnglishKeysWithFullTexts) {
    const std::string& code = GetParam();
    const auto& english = TableOf("en").TextValues();
    const auto& texts = TableOf(code).TextValues();
    ASSERT_FALSE(english.empty());
    for (const auto& [key, englishText] : english) {
        auto it = texts.find(key);
        if (it == texts.end()) {
            ADD_FAILURE() << code << " lacks " << key;
            continue;
        }
        EXPECT_FALSE(IsBlank(it->second)) << code << " " << key;
        // A format must take the same arguments, or the caller's values go missing.
        EXPECT_EQ(Placeholders(it->second), Placeholders(englishText)) << code << " " << key;
    }
    for (const auto& [key, text] : texts)
        EXPECT_TRUE(english.count(key)) << code << " has the extra key " << key;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTable, testing::ValuesIn(ShippedSettings().SupportedLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A table made by copying the English one and translating only part of it shows up as shared values. Words
// that are the same in both ("OK", "No") are allowed a few times; item names share more ("Zebra", "Pizza",
// "Taxi"), so they are allowed a share of their own.
TEST(ShippedLocalization, TranslationsAreNotCopiesOfEnglish) {
    constexpr int AllowedSharedValues = 5;
    constexpr double AllowedSharedItemShare = 0.15;
    for (const std::string& code : ShippedSettings().SupportedLanguages()) {
        if (IsEnglish(code)) continue;
        std::vector<std::string> shared, sharedItems;
        int items = 0;
        for (const auto& [key, text] : TableOf("en").TextValues()) {
            const bool item = key.rfind("Items.", 0) == 0;
            items += item;
            if (const std::string* same = TableOf(code).FindText(key); same && *same == text)
                (item ? sharedItems : shared).push_back(key);
        }
        EXPECT_LE(static_cast<int>(shared.size()), AllowedSharedValues)
            << code << " shares " << shared.size() << " values with en, e.g. " << shared.front();
        EXPECT_LE(static_cast<double>(sharedItems.size()), AllowedSharedItemShare * items)
            << code << " shares " << sharedItems.size() << " of " << items << " item names with en, e.g. "
            << sharedItems.front();
    }
}

bool HasAny(const std::string& text, std::u32string_view letters) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (letters.find(c) != std::u32string_view::npos) return true;
    return false;
}

// Look-alike letters of a neighbouring writing system render in the wrong forms, and nobody reading the
// file notices: Arabic yeh and kaf in Persian, Persian ones in Arabic, each Chinese script in the other.
TEST(ShippedLocalization, NoLettersOfTheNeighbouringScript) {
    const std::u32string_view arabicOnly = U"\u064A\u0643";  // yeh, kaf
    const std::u32string_view persianOnly = U"\u06CC\u06A9"; // farsi yeh, keheh
    // Common characters written differently in the two Chinese scripts, pair by pair.
    const std::u32string_view simplifiedOnly = U"车们这个戏吗网络设语关继续乐声颜数动后说时门点还爱";
    const std::u32string_view traditionalOnly = U"車們這個戲嗎網絡設語關繼續樂聲顏數動後說時門點還愛";
    const std::vector<std::pair<std::string, std::u32string_view>> forbidden = {
        {"fa-ir", arabicOnly}, {"ar", persianOnly}, {"zh", traditionalOnly}, {"zh-tw", simplifiedOnly}};
    for (const auto& [code, letters] : forbidden)
        for (const auto& [key, text] : TableOf(code).TextValues())
            EXPECT_FALSE(HasAny(text, letters)) << code << " " << key << ": " << text;
}

// Languages in scripts of their own write the app's name and reminders in that script.
TEST(ShippedLocalization, NonLatinLanguagesUseTheirScript) {
    struct Script {
        char32_t first, last;
    };
    const Script cyrillic{0x0400, 0x04FF}, arabic{0x0600, 0x06FF}, hebrew{0x0590, 0x05FF},
        devanagari{0x0900, 0x097F}, thai{0x0E00, 0x0E7F}, hangul{0xAC00, 0xD7A3}, kana{0x3040, 0x30FF},
        han{0x4E00, 0x9FFF};
    const std::map<std::string, std::vector<Script>> scripts = {
        {"ru", {cyrillic}},  {"uk", {cyrillic}}, {"be", {cyrillic}},   {"kk", {cyrillic}}, {"ar", {arabic}},
        {"fa-ir", {arabic}}, {"he", {hebrew}},   {"hi", {devanagari}}, {"th", {thai}},     {"ko", {hangul}},
        {"ja", {kana, han}}, {"zh", {han}},      {"zh-tw", {han}}};
    for (const auto& [code, ranges] : scripts) {
        for (const auto& [key, text] : TableOf(code).TextValues()) {
            if (key != "Common.AppName" && key.rfind("Service.Push.", 0) != 0) continue;
            bool inScript = false;
            for (char32_t c : engine::DecodeUtf8(text))
                for (const Script& s : ranges)
                    inScript = inScript || (c >= s.first && c <= s.last);
            EXPECT_TRUE(inScript) << code << " " << key << ": " << text;
        }
    }
}

} // namespace
