/*
 * Checks the shipped sound data and how the sound service starts. The catalogue and the mixer file
 * are read directly and compared with the names the code uses; then a rig over the same folders
 * plays each generated clip except voice. The last test uses an empty catalogue to show that the
 * service, its player pool and its settings come up by themselves and survive a scene load.
 */
#include "SoundRig.h"
#include "core/sound/SoundConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/audio/MixerConfig.h"

#include <set>
#include "BuildPaths.h"

using namespace core;
using namespace soundtest;

namespace {

// Both the source resources and the built assets are needed: the generated clips lie under the
// second.
std::vector<fs::path> ShippedRoots() {
    return {GAME_SOURCE_RESOURCES, GAME_BUILD_ASSETS};
}

} // namespace

TEST(SoundContent, TheShippedCatalogueNamesTheGamesSoundsOnceEachWithTheirKindPrefix) {
    engine::Resources resources(ShippedRoots());
    const auto catalogue = SoundConfigLoader::LoadConfig(resources);
    std::set<std::string> keys;
    for (const SoundItem& item : catalogue) {
        SCOPED_TRACE(item.SoundId);
        // insert() reports false in second when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(keys.insert(item.SoundId).second) << "listed twice";
        const bool known = item.SoundId.starts_with("s_") || item.SoundId.starts_with("ui_") ||
                           item.SoundId.starts_with("m_") || item.SoundId.starts_with("v_");
        EXPECT_TRUE(known);
        EXPECT_FALSE(item.ClipResourcesPath.empty());
        EXPECT_GT(item.Volume, 0.0f);
        EXPECT_LE(item.Volume, 1.0f);
    }
    for (const char* key : {"ui_click", "ui_popupShow", "ui_popupHide", "s_Gameplay.Common.Win",
                            "m_mainMenuMmusic", "m_popupPurchases", "m_gameplayMusic"})
        EXPECT_TRUE(keys.count(key)) << key;

    auto mixer = engine::MixerConfig::FromJson(*resources.LoadJson(SoundManager::MixerPath));
    ASSERT_TRUE(mixer);
    ASSERT_EQ(mixer->groups.size(), 3u);
    // Groups are matched by index, so the mixer file must list them in the order of
    // AllSoundGroups.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mixer->groups[i].name, SoundGroupName(AllSoundGroups[i]));
        EXPECT_EQ(mixer->groups[i].parameter, SoundGroupVolumeParameter(AllSoundGroups[i]));
    }
}

// The generated sounds, when this build made them (sox present). Voice phrases are made by the full asset
// build only; the voice pipeline's own tests speak a few of them.
TEST(SoundContent, EveryShippedSoundHasAGeneratedClipThatPlays) {
    if (!fs::exists(fs::path(GAME_BUILD_ASSETS) / "Sounds"))
        GTEST_SKIP() << "no generated sounds in this build";
    SoundFolder folder;
    SoundRig rig(folder, ShippedRoots());
    SoundManager& sounds = rig.Sounds();
    ASSERT_TRUE(sounds.HasMixer());
    for (const SoundItem& item : sounds.Catalogue()) {
        if (item.SoundId.starts_with("v_")) continue;
        SCOPED_TRACE(item.SoundId);
        EXPECT_TRUE(sounds.IsClipExists(item.SoundId));
        const bool music = item.SoundId.starts_with("m_");
        // The prefix picks the player: "m_" goes to PlayMusic, the rest to PlaySfx.
        ASSERT_TRUE(music ? sounds.PlayMusic(item.SoundId) : sounds.PlaySfx(item.SoundId));
        const float length = sounds.GetClipLength(item.SoundId);
        // The limits depend on the kind: music must last between 4 and 90 seconds, any other sound
        // between 0.02 and 2.
        EXPECT_GT(length, music ? 4.0f : 0.02f);
        EXPECT_LT(length, music ? 90.0f : 2.0f);
        // The menu plays longest: a minute of music before its loop comes round.
        if (item.SoundId == "m_mainMenuMmusic") {
            EXPECT_GE(length, 60.0f);
        }
        // Silences this clip so that playing sounds do not pile up over the loop.
        sounds.StopAll();
    }
}

TEST(SoundInstall, TheServiceIsMadeWhileTheContainerStartsOnAPersistentObjectWithItsPool) {
    SoundFolder folder;
    // The service has to start even with no sounds listed.
    folder.Catalogue(nlohmann::json::array());
    SoundRig rig(folder);
    EXPECT_TRUE(rig.World().HasTemplate(SoundItemPoolObjectTemplatePath));
    // Made by Start, not by the Resolve below: no scene service exists yet.
    SoundManager* made = nullptr;
    for (auto& root : rig.World().PersistentRoots())
        if (auto* m = root->GetComponent<SoundManager>()) made = m;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, &rig.Sounds());
    // Resolving twice must give the same address: the settings are one shared object, not a new
    // one per call.
    EXPECT_EQ(&rig.Container().Resolve<SoundSavedSettings>(), &rig.Container().Resolve<SoundSavedSettings>());
    // The argument includes inactive objects; idle players are inactive, as checked below, and
    // would otherwise not be found.
    auto players = made->Owner().GetComponentsInChildren<SoundItemPoolObject>(true);
    EXPECT_EQ(players.size(), SoundManager::InitialPoolSize);
    for (auto* p : players) {
        EXPECT_FALSE(p->Owner().ActiveSelf());
        EXPECT_TRUE(p->Source().IsValid());
    }
    EXPECT_TRUE(made->HasMixer());
    // A scene load destroys every object that is not persistent; the service and its pool stay.
    rig.LoadLevel(LevelId::MainMenu);
    EXPECT_EQ(made->Owner().GetComponentsInChildren<SoundItemPoolObject>(true).size(),
              SoundManager::InitialPoolSize);
}
