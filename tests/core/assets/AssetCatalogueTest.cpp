/*
 * Cross-checks the game's data files against each other without running the game. Names are
 * gathered from one place (the picture mapping, the level data, the sound catalogue, or string
 * literals in the sources) and looked up in the others, such as the text tables of each supported
 * language. The helpers of AssetRig.h return empty results for many missing files, so several
 * tests first assert that a set is not empty; otherwise their loops would pass over nothing.
 */
#include "AssetRig.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace assettest;

namespace {

// Entries without a "SoundId" read as "" and drop out with the sounds that are not voices. The set
// is sorted, which the lookup by prefix in the voice phrase test depends on.
std::set<std::string> CatalogueVoiceKeys() {
    std::set<std::string> keys;
    for (const auto& entry : ReadJson(Resources() / "Sounds/SoundsConfig.json"))
        if (const std::string key = entry.value("SoundId", ""); key.starts_with("v_")) keys.insert(key);
    return keys;
}

// Item names the level data asks for: every "MainItem" and "AdditionalItems" anywhere in the document.
void CollectItemNames(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "MainItem" && value.is_string() && !value.get<std::string>().empty())
                names.insert(value.get<std::string>());
            else if (key == "AdditionalItems" && value.is_array())
                for (const auto& name : value)
                    if (name.is_string()) names.insert(name.get<std::string>());
            // Goes into the value even when its key matched: a string ends the walk at once, while
            // objects nested in an "AdditionalItems" array are still searched.
            CollectItemNames(value, names);
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectItemNames(value, names);
    }
}

// Every whole string literal "v_..." in the game's sources and data (tests and the voice tables aside).
std::map<std::string, std::string> VoiceKeysUsed() {
    // The closing quote must follow the key directly, so a longer text that merely begins with v_
    // is not taken. The dot is allowed, so the literal "v_Items." is caught as a key that ends in
    // a dot.
    static const std::regex literal(R"re("(v_[A-Za-z0-9_.]+)")re");
    std::map<std::string, std::string> keys; // key -> one file using it
    const auto scan = [&](const fs::path& file) {
        const std::string text = ReadText(file);
        // emplace keeps the first file found for a key, so a failure names one place of use, not
        // all of them.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
             ++it)
            keys.emplace((*it)[1].str(), file.lexically_relative(SourceRoot()).string());
    };
    for (const char* layer : {"app", "core", "gameplay", "frontend", "krt", "platform"}) {
        const fs::path folder = SourceRoot() / layer;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") scan(entry.path());
    }
    for (const auto& entry : fs::recursive_directory_iterator(Resources())) {
        const std::string path = entry.path().string();
        // These files list every key themselves; scanning them would make each phrase count as
        // used merely because it is catalogued or translated.
        if (entry.path().extension() != ".json" || path.find("/Localization/") != std::string::npos ||
            path.find("/Sounds/SoundsConfig.json") != std::string::npos)
            continue;
        scan(entry.path());
    }
    return keys;
}

TEST(AssetCatalogue, EveryMappedItemHasAPictureSourceAndItsNameInEveryTable) {
    const auto items = MappedItems();
    ASSERT_GT(items.size(), 200u) << "the mapping table did not load";
    const auto languages = SupportedLanguages();
    ASSERT_EQ(languages.size(), 30u);
    for (const auto& [name, source] : items) {
        SCOPED_TRACE(name);
        // A source takes one of two forms. {"own": "Red"} needs the drawing own/Items/Red.svg in
        // the source tree; otherwise the source names an emoji.
        if (source.is_object() && source.contains("own")) {
            EXPECT_TRUE(fs::is_regular_file(SourceRoot() / "assets/pictures/own/Items" /
                                            (source["own"].get<std::string>() + ".svg")));
        } else {
            // The emoji is either the bare string or the "emoji" member of an object. An object
            // without that member yields null, which fails the check below instead of throwing.
            const auto emoji = source.is_string() ? source : source.value("emoji", nlohmann::json());
            EXPECT_TRUE(emoji.is_string() && !emoji.get<std::string>().empty()) << source.dump();
            if (source.is_object() && source.contains("count")) {
                const int count = source["count"].get<int>();
                EXPECT_TRUE(count >= 1 && count <= 5) << count;
            }
        }
    }
    // The tables are read once per language, outside the item loop. Item Lion needs "Items.Lion"
    // in the Text table and "v_Items.Lion" in the VoiceText table; a missing table reads as empty,
    // so every item is reported for that language.
    for (const std::string& code : languages) {
        const auto texts = TableTexts("Text", code);
        const auto voices = TableTexts("VoiceText", code);
        for (const auto& [name, source] : items) {
            const auto text = texts.find("Items." + name);
            EXPECT_TRUE(text != texts.end() && !text->second.empty()) << code << " lacks Items." << name;
            const auto voice = voices.find("v_Items." + name);
            EXPECT_TRUE(voice != voices.end() && !voice->second.empty()) << code << " lacks v_Items." << name;
        }
    }
}

TEST(AssetCatalogue, EveryItemOfTheLevelDataIsMapped) {
    const fs::path config = Resources() / "Gameplay/Config.json";
    if (!fs::exists(config)) GTEST_SKIP() << "no level data in this tree yet";
    const nlohmann::json data = ReadJson(config);
    // ReadJson parses without exceptions and returns a discarded value for malformed JSON, so the
    // file's existence alone proves nothing.
    ASSERT_FALSE(data.is_discarded()) << config;
    std::set<std::string> used;
    CollectItemNames(data, used);
    ASSERT_FALSE(used.empty()) << "no \"MainItem\" or \"AdditionalItems\" in " << config
                               << ": the item sets are stored under other names now";
    // The check goes one way only: a mapped item that no level uses is allowed.
    const auto items = MappedItems();
    for (const std::string& name : used)
        EXPECT_TRUE(items.count(name)) << name << " is used by the level data but has no picture mapping";
}

// A phrase the game plays must be in the catalogue, or it stays silent without a word; each catalogue
// phrase needs its text in every language, or the build has nothing to speak.
TEST(AssetCatalogue, EveryVoicePhraseUsedIsCataloguedAndHasATextInEveryLanguage) {
    const std::set<std::string> catalogue = CatalogueVoiceKeys();
    ASSERT_FALSE(catalogue.empty());
    for (const auto& [key, file] : VoiceKeysUsed()) {
        if (key.back() == '.') {
            // The head of keys the code completes ("v_Items." + name): some catalogue key must carry it.
            const auto next = catalogue.lower_bound(key);
            // lower_bound gives the first key not below the head, and keys sharing a head stand
            // together in the sorted set. With v_Hello and v_Items.Lion, the head "v_Items." lands
            // on v_Items.Lion and passes; if no key carried the head, a neighbour or the end would
            // come back and fail.
            EXPECT_TRUE(next != catalogue.end() && next->rfind(key, 0) == 0)
                << "no catalogue key starts with " << key << " (used in " << file << ")";
            continue;
        }
        EXPECT_TRUE(catalogue.count(key))
            << key << " (used in " << file << ") is not in Sounds/SoundsConfig.json";
    }
    // Item keys are completed at run time, so the scan sees only their head. Here each full key is
    // checked.
    for (const auto& [name, source] : MappedItems())
        EXPECT_TRUE(catalogue.count("v_Items." + name)) << name;

    for (const std::string& code : SupportedLanguages()) {
        const auto voices = TableTexts("VoiceText", code);
        ASSERT_FALSE(voices.empty()) << "no voice-text table for " << code;
        for (const std::string& key : catalogue) {
            const auto text = voices.find(key);
            // A text made only of spaces, tabs and line breaks counts as missing.
            EXPECT_TRUE(text != voices.end() && text->second.find_first_not_of(" \t\n") != std::string::npos)
                << code << " has no text for " << key;
        }
        // The other direction: a text left behind after its phrase was dropped from the catalogue
        // is reported too.
        for (const auto& [key, text] : voices)
            EXPECT_TRUE(catalogue.count(key)) << code << " speaks " << key << ", which nothing plays";
    }
}

TEST(AssetCatalogue, VoiceClipsFollowTheLanguageAndEveryCatalogueKeyIsListedOnce) {
    std::set<std::string> seen;
    for (const auto& entry : ReadJson(Resources() / "Sounds/SoundsConfig.json")) {
        const std::string key = entry.value("SoundId", "");
        // Uniqueness covers every sound, not just the voices, so this stands before the v_ filter.
        EXPECT_TRUE(seen.insert(key).second) << key << " is listed twice";
        if (!key.starts_with("v_")) continue;
        const std::string path = entry.value("ClipResourcesPath", "");
        // The catalogue stores the ru path for every language. The voice step puts the language
        // code in its place, so Sounds/Voices/ru/A is spoken in English into
        // Sounds/Voices/en/A.ogg.
        EXPECT_TRUE(path.starts_with("Sounds/Voices/ru/")) << key << ": " << path;
    }
}

TEST(AssetCatalogue, TheArtIsAttributedBesideItAndInTheAuthorsList) {
    // A missing file reads as an empty text, so it fails the searches below.
    const std::string attribution = ReadText(SourceRoot() / "assets/pictures/ATTRIBUTION.txt");
    EXPECT_NE(attribution.find("Twemoji"), std::string::npos);
    EXPECT_NE(attribution.find("CC-BY 4.0"), std::string::npos);
    EXPECT_NE(attribution.find("creativecommons.org/licenses/by/4.0"), std::string::npos);

    const nlohmann::json authors = ReadJson(Resources() / "Configs/AutorsList.json");
    ASSERT_TRUE(authors.is_array()) << "Configs/AutorsList.json did not load";
    // The two phrases are looked for across the whole list and may stand in different lines.
    bool named = false, licensed = false;
    for (const auto& category : authors)
        for (const auto& post : category.value("Posts", nlohmann::json::array()))
            for (const auto& member : post.value("Members", nlohmann::json::array())) {
                const std::string line = member.get<std::string>();
                named = named || line.find("Twemoji") != std::string::npos;
                licensed = licensed || line.find("CC-BY 4.0") != std::string::npos;
            }
    EXPECT_TRUE(named);
    EXPECT_TRUE(licensed);
}

} // namespace
