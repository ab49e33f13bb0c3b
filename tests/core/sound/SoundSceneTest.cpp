/*
 * Checks which clips SoundManager holds in memory and which sounds it keeps playing when the scene
 * or the language changes. Each test builds a SoundRig on a folder its fixture has filled, then
 * loads levels through LevelChanger or switches rig.language, and compares the cache and the
 * players with what the catalogue asks for. The catalogue is read while the rig is being built, so
 * a test that needs other entries writes them first. Clip lengths tell the language variants of a
 * phrase apart, and deleted files show whether a clip came from memory or from disk.
 */
#include "SoundRig.h"
#include "support/LogCapture.h"

using namespace core;
using namespace soundtest;

namespace {

struct SoundScenes : ::testing::Test {
    SoundFolder folder;
    void SetUp() override {
        // The lower-case "practice" is deliberate: a scene name has to match its level whatever
        // the case. s_free, m_loop and m_kept list no scene, so no load brings them in ahead of a
        // play.
        folder.Catalogue({Entry("s_menu", "Sounds/a", {"MainMenu"}),
                          Entry("s_both", "Sounds/a", {"MainMenu", "Practice"}),
                          Entry("s_practice", "Sounds/a", {"practice"}), Entry("s_free", "Sounds/a"),
                          Entry("m_loop", "Sounds/loop"), Entry("m_kept", "Sounds/loop")});
        folder.Clip("Sounds/a", 0.3);
        folder.Clip("Sounds/loop", 1.0);
    }
};

// The cache state of the four s_ clips as one value, so a single comparison covers them all. The
// braces in the tests fill it by position: menu, both, practice, free.
struct Cached {
    bool menu, both, practice, free;
    bool operator==(const Cached&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints the flags by name when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Cached& c) {
    return os << "menu " << c.menu << " both " << c.both << " practice " << c.practice << " free " << c.free;
}
Cached CacheOf(const SoundManager& s) {
    return {s.IsClipCached("s_menu"), s.IsClipCached("s_both"), s.IsClipCached("s_practice"),
            s.IsClipCached("s_free")};
}

} // namespace

TEST_F(SoundScenes, ALoadReleasesWhatTheNextSceneDoesNotListBeforeLaterHandlersRun) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    EXPECT_EQ(CacheOf(sounds), (Cached{false, false, false, false}));
    rig.LoadLevel(LevelId::MainMenu);
    // The menu load brings in the two entries that list MainMenu.
    EXPECT_EQ(CacheOf(sounds), (Cached{true, true, false, false}));

    ASSERT_TRUE(sounds.PlaySfx("s_free")); // loaded on first play
    // The last argument decides whether a looping sound outlives a scene load: false for m_loop,
    // true for m_kept.
    ASSERT_TRUE(sounds.PlaySfx("m_loop", "", {}, true, false));
    ASSERT_TRUE(sounds.PlaySfx("m_kept", "", {}, true, true));
    EXPECT_TRUE(sounds.IsClipCached("s_free"));

    // A scene service subscribing after the sound service (a voice queue, say) sees the old scene's sounds
    // gone.
    struct Seen {
        bool loopPlayed, keptPlayed;
        Cached cache;
    };
    // Stays empty until the handler runs, so a handler that was not called cannot pass for one
    // that saw nothing playing.
    std::optional<Seen> seen;
    auto later = rig.Changer().OnStartLoad.Subscribe([&](LevelId) {
        seen = Seen{sounds.IsPlayed("m_loop"), sounds.IsPlayed("m_kept"), CacheOf(sounds)};
    });
    // Called directly instead of through rig.LoadLevel, which would run three frames: the checks
    // below see the moment after the handlers and before the new scene is up.
    rig.Changer().StartLoadLevel(LevelId::Practice, false);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->loopPlayed);
    EXPECT_TRUE(seen->keptPlayed);
    // s_both stays because Practice lists it too. s_practice is still false, as releasing comes at
    // the start of a load and loading the new scene's clips comes later.
    EXPECT_EQ(seen->cache, (Cached{false, true, false, false}));
    EXPECT_FALSE(sounds.IsClipCached("m_kept"));             // dropped from the cache ...
    EXPECT_TRUE(rig.Player("m_kept")->Source().IsPlaying()); // ... while its player goes on with the samples

    rig.Frames(3);
    EXPECT_EQ(CacheOf(sounds), (Cached{false, true, true, false}));
    EXPECT_TRUE(sounds.IsPlayed("m_kept"));
    // The one player left is m_kept's.
    EXPECT_EQ(sounds.PlayersInUse(), 1u);
}

TEST_F(SoundScenes, ASceneListedByAnUnknownNameIsSkippedWithALine) {
    // The number 1 stands for a level by its value and resolves to MainMenu, while the unknown
    // name is dropped without losing the rest of the list. Volume is left out to show that it
    // defaults to 1.
    folder.Catalogue(nlohmann::json::array(
        {{{"SoundId", "s_x"}, {"ClipResourcesPath", "Sounds/a"}, {"_scenes", {"Nowhere", 1}}}}));
    // Must exist before the rig, because the line is logged while the rig is built.
    testsupport::LogCapture log;
    SoundRig rig(folder);
    EXPECT_TRUE(log.Contains("\"Nowhere\""));
    ASSERT_EQ(rig.Sounds().Catalogue().size(), 1u);
    EXPECT_EQ(rig.Sounds().Catalogue()[0].Scenes(), std::vector<LevelId>{LevelId::MainMenu});
    EXPECT_FLOAT_EQ(rig.Sounds().Catalogue()[0].Volume, 1.0f);
}

namespace {

// Catalogue paths are written with "ru" segments, which are swapped for the current language code.
// v_hello has both variants, 0.30 s in ru and 0.20 s in en; v_only_ru lacks an en file; v_twice
// exists only where both of its segments have become en.
struct SoundLanguage : ::testing::Test {
    SoundFolder folder;
    void SetUp() override {
        folder.Catalogue({Entry("v_hello", "Sounds/Voices/ru/v_hello"),
                          Entry("v_only_ru", "Sounds/Voices/ru/v_only_ru"),
                          Entry("v_twice", "Sounds/ru/Voices/ru/v_twice")});
        folder.Clip("Sounds/Voices/ru/v_hello", 0.30);
        folder.Clip("Sounds/Voices/en/v_hello", 0.20);
        folder.Clip("Sounds/Voices/ru/v_only_ru", 0.30);
        folder.Clip("Sounds/en/Voices/en/v_twice", 0.25);
    }
};

} // namespace

TEST_F(SoundLanguage, ClipPathsFollowTheLanguageCodeAndAChangeReloadsTheCache) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    // The installer was given a function that reads this field, so lookups from here on use the
    // new code. Clips already cached change only with OnLocalizationChange.
    rig.language = "ru";
    ASSERT_TRUE(sounds.PlayVoice("v_hello"));
    ASSERT_TRUE(sounds.PlayVoice("v_only_ru"));
    EXPECT_NEAR(sounds.GetClipLength("v_hello"), 0.30f, 0.002f);
    EXPECT_FALSE(sounds.IsClipExists("v_twice"));

    int voiceCallbacks = 0;
    ASSERT_TRUE(sounds.PlaySfx(
        "v_hello", "fx", [&] { ++voiceCallbacks; }, true)); // not a voice: keeps playing
    rig.language = "en";
    sounds.OnLocalizationChange();
    EXPECT_FALSE(sounds.IsPlayedGroup(SoundGroup::Voice));
    EXPECT_TRUE(sounds.IsPlayedTag("fx"));
    EXPECT_TRUE(sounds.IsClipCached("v_hello"));
    EXPECT_FALSE(sounds.IsClipCached("v_only_ru"));

    // The looping effect still plays v_hello from before the change; it has to go first so that
    // the length read below is that of the new voice.
    sounds.StopSound(SoundKeyType::tag, "fx", 0);
    ASSERT_TRUE(sounds.PlayVoice("v_hello"));
    EXPECT_NEAR(sounds.GetClipLength("v_hello"), 0.20f, 0.002f);
    EXPECT_TRUE(sounds.IsClipExists("v_twice"));  // every segment is replaced
    EXPECT_FALSE(sounds.IsClipCached("v_twice")); // asking does not cache
    EXPECT_FALSE(sounds.IsClipExists("v_only_ru"));
    testsupport::LogCapture log;
    EXPECT_FALSE(sounds.PlayVoice("v_only_ru"));
    EXPECT_TRUE(log.Contains("Start sound with null clip: v_only_ru"));
    EXPECT_EQ(voiceCallbacks, 0);
}

// A phrase checked and then played is decoded once: the play takes the checked clip, even once its file is
// gone, also with another phrase checked in between. A language change or a scene load between the check and the play lets it go.
TEST_F(SoundLanguage, APhraseCheckedThenPlayedTakesTheCheckedClipUnlessTheLanguageOrSceneChanged) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    rig.language = "ru";
    ASSERT_TRUE(sounds.IsClipExists("v_hello"));
    ASSERT_TRUE(sounds.IsClipExists("v_only_ru")); // a level checks its opening and closing phrases together
    EXPECT_FALSE(sounds.IsClipCached("v_hello"));
    // With the file gone, the play can succeed only from the clip decoded by the check.
    fs::remove(folder.Root() / "Sounds/Voices/ru/v_hello.wav");
    ASSERT_TRUE(sounds.PlayVoice("v_hello"));
    EXPECT_NEAR(sounds.GetClipLength("v_hello"), 0.30f, 0.002f);
    sounds.StopAll();

    ASSERT_TRUE(sounds.IsClipExists("v_only_ru"));
    rig.language = "en";
    sounds.OnLocalizationChange();
    testsupport::LogCapture log;
    EXPECT_FALSE(sounds.PlayVoice("v_only_ru")) << "no English clip: the Russian one checked before is gone";
    ASSERT_TRUE(sounds.PlayVoice("v_hello"));
    EXPECT_NEAR(sounds.GetClipLength("v_hello"), 0.20f, 0.002f);

    rig.language = "ru";
    // Puts back the file removed above.
    folder.Clip("Sounds/Voices/ru/v_hello", 0.30);
    ASSERT_TRUE(sounds.IsClipExists("v_only_ru"));
    // A play now needs the clip held from the check, so its failure after the load proves that
    // clip was let go.
    fs::remove(folder.Root() / "Sounds/Voices/ru/v_only_ru.wav");
    rig.LoadLevel(core::LevelId::MainMenu);
    EXPECT_FALSE(sounds.PlayVoice("v_only_ru")) << "a scene load lets the checked clip go";
}
