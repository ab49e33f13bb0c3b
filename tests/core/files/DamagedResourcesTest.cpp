// Resources damaged or hostile in the ways fuzzing found: numbers the JSON library cannot hold and nesting
// deep enough to exhaust the stack. Every loader answers its fallback with a log line naming the resource.
#include "core/localization/LocalizationLanguage.h"
#include "core/localization/LocalizationLanguagesSettings.h"
#include "core/localization/LocalizationUtils.h"
#include "core/popups/PopupsConfigLoader.h"
#include "core/sound/SoundConfigLoader.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/MixerConfig.h"
#include "engine/storage/JsonText.h"

#include "CacheFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace core;

namespace {

// Wraps inner in depth pairs of brackets: Nested(3, "x") gives "[[[x]]]". A negative depth would
// turn into a huge length in the cast.
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

class DamagedResources : public filestest::CacheFolder {
protected:
    // Reads the folder that WriteResource writes to. The base class keeps its own Resources
    // private, so the loaders that take one get this.
    engine::Resources resources{{folder / "resources"}};
};

// loadsSomething returns true when the loader gave more than its fallback, which lets one loop
// judge loaders with different result types.
struct Loader {
    const char* name;
    std::string path; // with its extension
    std::function<bool(const engine::Resources&)> loadsSomething;
};

const Loader Loaders[] = {
    {"popups config", std::string(PopupsConfigLoader::ConfigPath),
     [](const engine::Resources&) { return !PopupsConfigLoader::LoadConfig().empty(); }},
    {"sound catalogue", std::string(SoundsConfigPath),
     [](const engine::Resources& r) { return !SoundConfigLoader::LoadConfig(r).empty(); }},
    {"mixer", std::string(SoundManager::MixerPath) + ".json",
     [](const engine::Resources& r) {
         // LoadJson takes the path without its extension, while the table entry adds ".json"
         // because WriteResource needs the real file name.
         const auto document = r.LoadJson(SoundManager::MixerPath);
         return document && engine::MixerConfig::FromJson(*document).has_value();
     }},
    {"languages settings", std::string(LocalizationUtils::SettingsPath),
     [](const engine::Resources& r) {
         // Load returns a settings object rather than an optional, so an empty language list is
         // the sign of the fallback.
         return !LocalizationLanguagesSettings::Load(r).SupportedLanguages().empty();
     }},
    {"text table", LocalizationUtils::GetLanguageFileResourcesPath("en"),
     [](const engine::Resources& r) { return LocalizationLanguage::Load(r, "en").has_value(); }},
};

} // namespace

// Each of the five loaders gets all six documents, including those shaped for another loader.
// Numbers such as 1e400 are valid JSON but exceed the largest double, about 1.8e308.
TEST_F(DamagedResources, EveryLoaderFallsBackOnNumbersOutOfRangeAndDeepNesting) {
    const struct {
        const char* name;
        std::string text;
    } Documents[] = {
        {"a text value that overflows", R"({"TextValues":{"a":7E479},"LanguageCode":"en"})"},
        {"a volume that overflows", R"([{"SoundId":"s_a","Volume":1e400}])"},
        {"a negative overflow", R"({"groups":[{"name":"Sfx","volumeDb":-1e400}]})"},
        {"a popup id that overflows", R"([{"PopupId":1e400,"ResourcesPath":"x"}])"},
        {"916 nested arrays", Nested(916)},
        {"deep nesting inside an entry", "[{\"SoundId\":\"s_a\",\"_scenes\":" + Nested(5000) + "}]"},
    };
    for (const Loader& loader : Loaders) {
        for (const auto& document : Documents) {
            SCOPED_TRACE(std::string(loader.name) + " holding " + document.name);
            WriteResource(loader.path, document.text);
            // A fresh capture for each pair, so a line logged for an earlier document cannot
            // satisfy the check below.
            testsupport::LogCapture log;
            // Starts as true so that a throw, which skips the assignment, also fails the next
            // check.
            bool loaded = true;
            EXPECT_NO_THROW(loaded = loader.loadsSomething(resources));
            EXPECT_FALSE(loaded);
            // The log names the resource without its extension, so everything from the last dot on
            // is cut off.
            EXPECT_TRUE(log.Contains(loader.path.substr(0, loader.path.rfind('.'))))
                << "the resource is named";
        }
    }
}

// The outer array and the object use two levels, so MaxDepth - 2 brackets inside them land exactly
// on the limit.
TEST_F(DamagedResources, NestingUpToTheLimitStillReads) {
    WriteResource(SoundsConfigPath,
                  "[{\"SoundId\":\"s_a\",\"_scenes\":" + Nested(engine::JsonText::MaxDepth - 2) + "}]");
    testsupport::LogCapture log;
    const auto catalogue = SoundConfigLoader::LoadConfig(resources);
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].SoundId, "s_a");
}

TEST_F(DamagedResources, SkippedEntriesAreLoggedInShort) {
    const std::string longText(100000, 'x');
    // Of the three entries, the long string and the bare array are skipped. The object is kept
    // although both of its scenes are bad, which gives one sound and four log lines.
    WriteResource(SoundsConfigPath, "[\"" + longText + "\", " + Nested(100) +
                                        ", {\"SoundId\":\"s_a\",\"_scenes\":[" + Nested(100) + ", \"" +
                                        longText + "\"]}]");
    WriteResource(std::string(SoundManager::MixerPath) + ".json", "{\"groups\":[" + Nested(100) + "]}");
    testsupport::LogCapture log;
    EXPECT_EQ(SoundConfigLoader::LoadConfig(resources).size(), 1u);
    const auto mixer = resources.LoadJson(SoundManager::MixerPath);
    ASSERT_TRUE(mixer);
    // A bad group is dropped without failing the whole mixer, so FromJson still returns a value,
    // with no groups.
    EXPECT_TRUE(engine::MixerConfig::FromJson(*mixer)->groups.empty());
    ASSERT_EQ(log.Lines().size(), 5u); // two entries and two scenes of the catalogue, one mixer group
    // The skipped texts are 100000 characters long, so a line under 300 cannot be quoting the
    // entry in full.
    for (const std::string& line : log.Lines())
        EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    // The outermost array of Nested(100) holds one element, and the log describes it by that count
    // instead of printing it.
    EXPECT_TRUE(log.Contains("an array of 1"));
}

TEST_F(DamagedResources, CacheDocumentsNestedTooDeepAreInvalidJson) {
    // Save takes any UTF-8 text without parsing it, so the depth only matters when Load is asked
    // for JSON.
    ASSERT_TRUE(utils::FileManager::Save("Deep", Nested(100000)).Ok());
    testsupport::LogCapture log;
    const auto loaded = utils::FileManager::Load<nlohmann::json>("Deep");
    EXPECT_EQ(loaded.error, utils::FileError::InvalidJson);
    EXPECT_TRUE(log.Contains("nested deeper than"));
}
