#include "app/level/LevelRig.h"

#include "core/files/JsonSettings.h"
#include "engine/Container.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include "BuildPaths.h"

using namespace leveltest;
using gameplay::CategoryID;

namespace {

// A resource root that gives every item of the familiarization sets a short spoken name, on top of the
// shipped catalogue, so the test hears each name as it is tapped.
fs::path VoicedRoot() {
    const fs::path root = FreshDir("voices");
    nlohmann::json catalogue = nlohmann::json::parse(
        std::ifstream(fs::path(GAME_SOURCE_RESOURCES) / "Sounds" / "SoundsConfig.json"));
    auto config = gameplay::GameplayItemsConfig::FromJson(
        nlohmann::json::parse(std::ifstream(fs::path(GAME_SOURCE_RESOURCES) / "Gameplay" / "Config.json")));
    std::set<std::string> names;
    for (const auto& r : config->Records()) {
        if (r.LevelId != core::LevelId::Familiarization) continue;
        for (const auto& n : r.StoredAdditionalItems())
            names.insert(n);
        if (r.IsMainItemExist()) names.insert(r.MainItem);
    }
    // 40 ms of a quiet tone, 16-bit mono.
    std::string wav;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t frames = 882;
    wav += "RIFF";
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(1500 * std::sin(i * 0.07))), 2);
    // The shipped entries of these names would win the lookup (the first match) with clips a test build
    // lacks.
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& entry : catalogue) {
        const std::string key = entry.value("SoundId", "");
        if (!key.starts_with("v_Items.") || !names.count(key.substr(std::string("v_Items.").size())))
            kept.push_back(entry);
    }
    catalogue = std::move(kept);
    fs::create_directories(root / "Voices" / "Items");
    for (const auto& n : names) {
        std::ofstream(root / "Voices" / "Items" / (n + ".wav"), std::ios::binary) << wav;
        catalogue.push_back({{"SoundId", "v_Items." + n},
                             {"Volume", 1},
                             {"ClipResourcesPath", "Voices/Items/" + n},
                             {"_scenes", {"Familiarization"}}});
    }
    fs::create_directories(root / "Sounds");
    std::ofstream(root / "Sounds" / "SoundsConfig.json") << catalogue.dump(1);
    return root;
}

std::string ItemName(const std::string& objectName) {
    return objectName.substr(std::string("Item_").size());
}

} // namespace

// Every category and sub-category, played as a child plays it: each item tapped with a finger when it
// appears, its name heard, the bar filling, and then the next level of the chain.
class FamiliarizationPlay : public ::testing::TestWithParam<int> {};

TEST_P(FamiliarizationPlay, EverySubcategoryPlaysThroughToTheNextLevel) {
    const fs::path voices = VoicedRoot();
    LevelRig rig(320, 240, {}, {voices});
    ASSERT_TRUE(rig.Started());
    const int c = GetParam();
    {
        for (int sub = 1; sub <= 5; ++sub) {
            const auto category = static_cast<CategoryID>(c);
            SCOPED_TRACE(std::string(core::utils::EnumName(category)) + " " + std::to_string(sub));
            ASSERT_TRUE(rig.EnterFamiliarization(category, sub));
            gameplay::ClickGameplayController* level = rig.Tapping();
            const auto& set = rig.Container().Resolve<gameplay::GameplayItemsConfig>().GetItemsConfig(
                core::LevelId::Familiarization, category, sub);
            std::vector<std::string> order;
            for (const auto& item : level->Items())
                order.push_back(ItemName(item->Owner().Name()));
            const bool main = set.IsMainItemExist();
            const std::size_t laidOut = order.size() - (main ? 1 : 0);
            EXPECT_EQ(laidOut, sub == 1 && category == CategoryID::Colors ? 4u : 5u);
            if (main) {
                EXPECT_EQ(order.front(), set.MainItem);
            }

            auto& voice = rig.World().ActiveScene().GetContainer()->Resolve<gameplay::MurrelVoiceManager>();
            auto* bar = rig.World()
                            .ActiveScene()
                            .FindObject("ProgressBar")
                            ->GetComponent<gameplay::BaseProgressBar>();
            std::vector<std::string> heard;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const std::string tapped = ItemName(rig.TapCurrentItem());
                ASSERT_EQ(tapped, order[i]);
                rig.RunUntil([&] { return voice.IsVoicePlaying(); }, 30);
                heard.push_back(voice.CurrentVoiceKey());
                if (i == 0 && c == 1 && sub == 1) {
                    // A second tap on the tapped item does nothing more: the same item, its phrase playing on,
                    // and the bar still one step along (checked below).
                    gameplay::BaseClickItem* again = level->CurrentItem();
                    ASSERT_NE(again, nullptr);
                    rig.Tap(again->GetTransform().Position());
                    EXPECT_EQ(level->CurrentItem(), again);
                    EXPECT_TRUE(voice.IsVoicePlaying());
                    EXPECT_EQ(voice.CurrentVoiceKey(), heard.back());
                }
                rig.Frames(16);
                const std::size_t done = i + 1 - (main ? 1 : 0);
                EXPECT_NEAR(bar->CurrentProgress(), static_cast<float>(done) / static_cast<float>(laidOut),
                            1e-4);
            }
            std::vector<std::string> expected;
            for (const auto& n : order)
                expected.push_back("v_Items." + n);
            EXPECT_EQ(heard, expected);
            std::vector<std::string> used(order.begin() + (main ? 1 : 0), order.end());
            EXPECT_EQ(rig.Cycle().UsedItems(), used);
            // 1.2 s, the 7 s celebration, the load screen: then the second level of the chain.
            EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Practice"; }, 60 * 20));
        }
    }
    std::error_code ec;
    fs::remove_all(voices, ec);
}

INSTANTIATE_TEST_SUITE_P(Categories, FamiliarizationPlay, ::testing::Range(1, 8), [](const auto& info) {
    return std::string(core::utils::EnumName(static_cast<CategoryID>(info.param)));
});
