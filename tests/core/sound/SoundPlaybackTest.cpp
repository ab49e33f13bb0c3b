#include "SoundRig.h"
#include "support/LogCapture.h"

#include <set>

using namespace core;
using namespace soundtest;

namespace {

// The entries cover the ways a lookup can go: a clip short enough to end during a test, clips long
// enough to outlast one, a path with no file behind it, and an entry with no resource path. Base
// volumes of 0.8 and 0.5 make the product with the player's volume visible.
struct SoundPlayback : ::testing::Test {
    SoundFolder folder;
    void SetUp() override {
        folder.Catalogue(
            {Entry("s_short", "Sounds/short", {}, 0.8f),
             Entry("s_long", "Sounds/long"),
             Entry("m_menu", "Sounds/menu", {}, 0.5f),
             Entry("m_other", "Sounds/other"),
             Entry("s_gone", "Sounds/missing"),
             {{"SoundId", "s_bundle"}, {"ClipResourcesPath", ""}, {"ClipAssetBundlePath", "b/ru/x"}},
             Entry("s_short", "Sounds/long", {}, 0.3f)}); // a second entry of a key is never used
        folder.Clip("Sounds/short", 0.05);
        folder.Clip("Sounds/long", 2.0);
        folder.Clip("Sounds/menu", 1.0);
        folder.Clip("Sounds/other", 1.0);
    }
};

} // namespace

TEST_F(SoundPlayback, ASoundThatEndsByItselfRunsItsCallbackOnceAfterItsPlayerIsFree) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    int calls = 0;
    // Starts as true so that only the callback, finding the player already free, can clear it.
    bool playedInCallback = true;
    ASSERT_TRUE(sounds.PlaySfx("s_short", "", [&] {
        ++calls;
        playedInCallback = sounds.IsPlayed("s_short");
    }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sounds.IsPlayed("s_short"));
    EXPECT_TRUE(sounds.IsPlayedGroup(SoundGroup::Sfx));
    EXPECT_FALSE(sounds.IsPlayedGroup(SoundGroup::Voice));
    // The clip holds 1103 samples at 22050 Hz, 1102.5 rounded up, so it lasts slightly more than
    // 0.05 seconds.
    EXPECT_NEAR(sounds.GetClipLength("s_short"), 0.05f, 0.002f);
    EXPECT_FLOAT_EQ(rig.Player("s_short")->Source().Volume(), 0.8f); // Volume 1 x the entry's base volume

    ASSERT_TRUE(rig.FramesUntil([&] { return calls > 0; }));
    // More frames after the first call give a second, unwanted one the chance to show.
    rig.Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(playedInCallback);
    EXPECT_EQ(sounds.PlayersInUse(), 0u);
    EXPECT_FLOAT_EQ(sounds.GetClipLength("s_short"), 0.0f);
}

// A caller that waits for the end of a sound (a voice queue) must go on when the sound cannot start.
TEST_F(SoundPlayback, APlayThatCannotStartReportsItAndRunsItsCallbackOnTheNextFrame) {
    // The last field separates two failures: an empty or unknown key writes no null-clip line,
    // while a catalogued key without a clip does, whether it is played as an effect or as a voice.
    struct Case {
        const char* key;
        bool voice;
        bool nullClipLine;
    };
    const Case cases[] = {
        {"", false, false},         {"", true, false},       {"s_unknown", false, false},
        {"v_unknown", true, false}, {"s_gone", false, true}, {"s_gone", true, true},
        {"s_bundle", false, true},
    };
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key '" << c.key << "' voice " << c.voice);
        testsupport::LogCapture log;
        int calls = 0;
        // Refers to this round's counter, so the pending call has to run within the round; the
        // frame below sees to that.
        auto callback = [&] { ++calls; };
        const bool started =
            c.voice ? sounds.PlayVoice(c.key, "t", callback) : sounds.PlaySfx(c.key, "t", callback);
        EXPECT_FALSE(started);
        EXPECT_EQ(calls, 0) << "not inside the call";
        EXPECT_EQ(sounds.PlayersInUse(), 0u);
        EXPECT_FALSE(sounds.IsPlayedTag("t"));
        // An equality, so a line that appears when it should not fails as well as a missing one.
        EXPECT_EQ(log.Contains(std::string("Start sound with null clip: ") + c.key), c.nullClipLine);
        rig.Frames(1);
        EXPECT_EQ(calls, 1);
        rig.Frames(3);
        EXPECT_EQ(calls, 1);
    }

    // A caller that tries again from its callback goes round once a frame, never deeper.
    int depth = 0, deepest = 0, tries = 0;
    // Each frame runs the pending callback, which queues the next, so five frames give five tries
    // at depth 1. A callback run inside PlaySfx would nest and raise the depth; the limit of 1000
    // ends such a recursion.
    std::function<void()> again = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (++tries < 1000) sounds.PlaySfx("s_gone", "t", again);
        --depth;
    };
    sounds.PlaySfx("s_gone", "t", again);
    rig.Frames(5);
    EXPECT_EQ(tries, 5);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(sounds.PlayMusic("s_gone"));
    // Thirteen or so failed starts later the pool has its first size, so a failed start leaves no
    // extra player behind.
    EXPECT_EQ(sounds.PoolSize(), SoundManager::InitialPoolSize);
}

TEST_F(SoundPlayback, ASixthOverlappingSoundMakesAPlayerAndAllSixReturnToThePool) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    ASSERT_EQ(sounds.PoolSize(), 5u);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(sounds.PlaySfx("s_long", "t" + std::to_string(i), {}, true));
    EXPECT_EQ(sounds.PoolSize(), 6u);
    EXPECT_EQ(sounds.PlayersInUse(), 6u);
    std::set<int> channels;
    for (auto* p : rig.World().FindComponents<SoundItemPoolObject>()) {
        EXPECT_TRUE(p->Source().IsPlaying());
        // The set drops repeats, so a size of 6 means that no two players share a channel.
        channels.insert(p->Source().Channel());
    }
    EXPECT_EQ(channels.size(), 6u);
    EXPECT_TRUE(sounds.IsPlayedTag("t5"));

    sounds.StopAll();
    EXPECT_EQ(sounds.PlayersInUse(), 0u);
    // Stopping frees the players but does not shrink the pool; the sixth stays for reuse.
    EXPECT_EQ(sounds.PoolSize(), 6u);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(sounds.PlaySfx("s_long", "", {}, true));
    EXPECT_EQ(sounds.PoolSize(), 6u); // reused, none made
}

TEST_F(SoundPlayback, StopByKeyFadesEveryMatchingSoundThenFreesItWithoutItsCallback) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    ASSERT_TRUE(sounds.PlaySfx("s_long", "a", count));
    ASSERT_TRUE(sounds.PlaySfx("s_long", "b", count));
    // Shares tag "a" with the first sound but has another key, so the stop by key must leave it
    // playing.
    ASSERT_TRUE(sounds.PlaySfx("m_menu", "a", count, true));

    // Half a second is 30 frames. After 15 the volume is near 0.5, and 16 more go one frame past
    // the end.
    sounds.StopSound(SoundKeyType::key, "s_long", 0.5f);
    rig.Frames(15);
    EXPECT_TRUE(sounds.IsPlayed("s_long")); // in use until the fade ends
    EXPECT_NEAR(rig.Player("s_long")->Volume(), 0.5f, 0.02f);
    sounds.ChangeSoundVolume(SoundKeyType::key, "s_long", 1.0f, 0); // a fading sound is on its way out
    rig.Frames(16);
    EXPECT_FALSE(sounds.IsPlayed("s_long"));
    EXPECT_TRUE(sounds.IsPlayed("m_menu"));
    EXPECT_EQ(callbacks, 0);

    // Stopping by tag reaches only that tag; a zero time stops at once.
    ASSERT_TRUE(sounds.PlaySfx("s_long", "b", count));
    sounds.StopSound(SoundKeyType::tag, "a", 0);
    EXPECT_FALSE(sounds.IsPlayed("m_menu"));
    EXPECT_TRUE(sounds.IsPlayedTag("b"));
    sounds.StopSoundGroup(SoundGroup::Sfx);
    EXPECT_EQ(sounds.PlayersInUse(), 0u);
    // Callbacks of failed starts arrive a frame late, so frames pass here before concluding that
    // the stopped sounds ran none.
    rig.Frames(5);
    EXPECT_EQ(callbacks, 0);

    // The key may be a stopping player's own, which it clears on release: every match still stops.
    ASSERT_TRUE(sounds.PlaySfx("s_long"));
    ASSERT_TRUE(sounds.PlaySfx("s_long"));
    sounds.StopSound(SoundKeyType::key, rig.Player("s_long")->SoundKey(), 0);
    EXPECT_FALSE(sounds.IsPlayed("s_long"));
}

TEST_F(SoundPlayback, MusicTaggedForLoweringGoesToHalfAndBackWhileOtherMusicKeepsItsVolume) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    ASSERT_TRUE(sounds.PlaySfx("m_menu", "bgmusic", {}, true, true));
    ASSERT_TRUE(sounds.PlayMusic("m_other"));
    SoundItemPoolObject* lowered = rig.Player("m_menu");
    SoundItemPoolObject* music = rig.Player("m_other");
    ASSERT_TRUE(lowered && music);
    EXPECT_EQ(music->SoundTag(), SoundManager::MusicTag);
    EXPECT_EQ(music->SoundGroup(), SoundGroup::Music);

    // A tenth of a second is 6 frames: after 3 the volume lies between 1 and 0.5, and after 7 it
    // has arrived.
    sounds.ChangeSoundVolume(SoundKeyType::tag, "bgmusic", 0.5f, 0.1f);
    rig.Frames(3);
    EXPECT_GT(lowered->Volume(), 0.5f);
    EXPECT_LT(lowered->Volume(), 1.0f);
    rig.Frames(4);
    EXPECT_FLOAT_EQ(lowered->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(lowered->Source().Volume(), 0.25f); // x the entry's 0.5
    // Volumes are absolute: asking again changes nothing.
    sounds.ChangeSoundVolume(SoundKeyType::tag, "bgmusic", 0.5f, 0.1f);
    rig.Frames(7);
    EXPECT_FLOAT_EQ(lowered->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);

    sounds.ChangeSoundVolume(SoundKeyType::tag, "bgmusic", 1.0f, 0.1f);
    rig.Frames(7);
    EXPECT_FLOAT_EQ(lowered->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(lowered->Source().Volume(), 0.5f);

    // The music of PlayMusic answers to its own tag only.
    sounds.StopSound(SoundKeyType::tag, "bgmusic", 0);
    EXPECT_TRUE(sounds.IsPlayed("m_other"));
    sounds.StopSound(SoundKeyType::tag, std::string(SoundManager::MusicTag), 0);
    EXPECT_FALSE(sounds.IsPlayed("m_other"));
}

// Decoded clips stay within the byte budget by dropping the least recently asked for; one dropped while it
// plays goes on to its end, and one dropped and asked for again loads again and plays.
TEST_F(SoundPlayback, ClipsBeyondTheBudgetAreDroppedOldestFirstAndPlayAgainWhenAskedFor) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    const std::size_t menu = sounds.GetClip("m_menu").Bytes();
    ASSERT_GT(menu, 0u);
    EXPECT_EQ(sounds.ClipBytes(), menu);
    sounds.SetClipBudget(menu * 2 + menu / 2); // room for two of the one-second clips
    ASSERT_TRUE(sounds.PlayMusic("m_other"));
    EXPECT_TRUE(sounds.IsClipCached("m_menu"));
    EXPECT_TRUE(sounds.GetClip("m_menu")) << "asked for again: now the most recent";
    ASSERT_TRUE(sounds.PlaySfx("s_short"));
    EXPECT_TRUE(sounds.IsClipCached("m_menu"));
    EXPECT_TRUE(sounds.IsClipCached("m_other"));
    EXPECT_LE(sounds.ClipBytes(), menu * 2 + menu / 2);

    int ended = 0;
    ASSERT_TRUE(sounds.PlaySfx("s_long", "", [&] { ++ended; })); // two seconds: more than the room left
    EXPECT_FALSE(sounds.IsClipCached("m_other")) << "the least recently asked for goes first";
    EXPECT_TRUE(sounds.IsClipCached("s_long"));
    EXPECT_LE(sounds.ClipBytes(), menu * 2 + menu / 2);
    EXPECT_TRUE(sounds.IsPlayed("m_other")) << "a dropped clip that is playing plays on";

    ASSERT_TRUE(sounds.PlayMusic("m_other"));
    EXPECT_TRUE(sounds.IsClipCached("m_other"));
    EXPECT_NEAR(sounds.GetClipLength("m_other"), 1.0f, 0.01f);
    EXPECT_FALSE(sounds.IsClipCached("s_long")) << "evicted in turn while it plays";
    EXPECT_TRUE(rig.FramesUntil([&] { return ended == 1; }, 5.0)) << "and it still plays to its end";

    // A clip bigger than the whole budget still plays, alone in the cache.
    sounds.SetClipBudget(1);
    ASSERT_TRUE(sounds.PlaySfx("s_long"));
    EXPECT_TRUE(sounds.IsClipCached("s_long"));
    EXPECT_EQ(sounds.ClipBytes(), sounds.GetClip("s_long").Bytes());
}
