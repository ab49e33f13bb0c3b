/*
 * Pins down how a voice queue treats phrases that compete, fail, get cut off or outlive their
 * scene, judged mostly by which callbacks run and in what order. The fixture writes the clips
 * first; a test then builds either a hand-driven queue or a real scene whose world ticks the
 * queue, and sends requests to it. Callbacks append names to one shared record, and Take empties
 * that record, so an expectation covers just what ran since the previous Take. Phrases meant to be
 * still playing use long clips, while those that must end by themselves use short ones.
 */
#include "VoiceRig.h"

#include <gtest/gtest.h>

using gameplay::MurrelVoiceManager;
using namespace voicetest;

namespace {

using Names = std::vector<std::string>;

// The folder and the record belong to the fixture, so they outlive the rigs that are local to the
// test bodies. That matters for the record, because the callbacks made by Note hold a pointer to
// it.
struct VoiceQueue : ::testing::Test {
    SoundFolder folder;
    Calls calls;
    void SetUp() override { WriteVoices(folder); }
};

} // namespace

TEST_F(VoiceQueue, ANewPhraseWaitsInterruptsOrIsRefusedByPriority) {
    struct Case {
        const char* name;
        // This phrase starts first, and v_two is then queued behind it at the same priority, so
        // the new request meets both a playing and a waiting phrase.
        std::string playingKey;
        int playingPriority;
        std::string newKey;
        int newPriority;
        std::string expectedKey;
        int expectedPriority;
        // Holds what runs inside the PlayVoice call itself: the new phrase's own callback when it
        // is refused, or those of the phrases it replaces.
        Names callbacksAtOnce;
        Names callbacksOnReset; // the queue's order
    };
    // Take "higher interrupts": v_one plays at 2 and v_two waits at 2, then v_three arrives at 3.
    // Both older phrases are thrown out, the waiting callback first and the playing one last, so
    // the later reset finds an empty queue and runs nothing.
    const Case cases[] = {
        {"equal waits behind the queue", "v_one", 2, "v_three", 2, "v_one", 2, {}, {"waiting", "new"}},
        {"equal with the playing key is dropped", "v_one", 2, "v_one", 2, "v_one", 2, {}, {"waiting"}},
        {"equal with a waiting key still waits", "v_one", 2, "v_two", 2, "v_one", 2, {}, {"waiting", "new"}},
        {"the edible answers wait behind themselves",
         "v_edibleStep2ItEdible",
         2,
         "v_edibleStep2ItEdible",
         2,
         "v_edibleStep2ItEdible",
         2,
         {},
         {"waiting", "new"}},
        {"lower is refused", "v_one", 3, "v_three", 2, "v_one", 3, {"new"}, {"waiting"}},
        {"lower with the playing key is refused", "v_one", 3, "v_one", 1, "v_one", 3, {"new"}, {"waiting"}},
        {"higher interrupts", "v_one", 2, "v_three", 3, "v_three", 3, {"waiting", "playing"}, {}},
        {"higher with the playing key plays it anew",
         "v_one",
         1,
         "v_one",
         4,
         "v_one",
         4,
         {"waiting", "playing"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new queue per case keeps the cases apart, but the record is shared, so a callback run
        // while this rig is torn down would show up in the next case's lists.
        DirectVoices voices(folder);
        MurrelVoiceManager& voice = voices.voice;
        voice.PlayVoice(c.playingKey, "", calls.Note("playing"), c.playingPriority);
        voice.PlayVoice("v_two", "", calls.Note("waiting"), c.playingPriority);
        ASSERT_EQ(voice.QueuedCount(), 1u);

        voice.PlayVoice(c.newKey, "", calls.Note("new"), c.newPriority);

        EXPECT_EQ(calls.Take(), c.callbacksAtOnce);
        EXPECT_TRUE(voice.IsVoicePlaying());
        EXPECT_EQ(voice.CurrentVoiceKey(), c.expectedKey);
        EXPECT_EQ(voice.CurrentVoicePriority(), c.expectedPriority);
        EXPECT_TRUE(voices.rig.Sounds().IsPlayed(c.expectedKey));
        EXPECT_EQ(voices.rig.Sounds().PlayersInUse(), 1u) << "one phrase sounds at a time";
        voice.ResetQueue();
        EXPECT_EQ(calls.Take(), c.callbacksOnReset);
        EXPECT_TRUE(voice.IsVoicePlaying()) << "a reset leaves the playing phrase alone";
    }
}

TEST_F(VoiceQueue, CallbacksMayAskForPhrasesWhileTheQueueIsInterruptedOrReset) {
    DirectVoices voices(folder);
    MurrelVoiceManager& voice = voices.voice;
    // This callback stays pending until the hint below replaces the phrase, so its nested request
    // meets a queue that is in the middle of an interruption.
    voice.PlayVoice("v_one", "", [&] {
        calls.seen.push_back("playing");
        voice.PlayVoice("v_one", "", calls.Note("asked by playing"), 3); // waits behind the interrupting one
    });
    voice.PlayVoice("v_two", "", [&] {
        calls.seen.push_back("waiting");
        voice.PlayVoice("v_two", "", calls.Note("asked by waiting"), 2); // lower than the interrupting one
    });

    // The hint ranks 3 here, as the nested requests show: the one at 3 is equal and waits, the one
    // at 2 is lower and is refused.
    voice.PlayTutorialVoice("v_three", "", calls.Note("hint"));

    // A refusal runs its callback inside the nested call, which is why "asked by waiting" lands
    // before "playing". "asked by playing" is absent because that phrase is now the one waiting.
    EXPECT_EQ(calls.Take(), (Names{"waiting", "asked by waiting", "playing"}));
    EXPECT_EQ(voice.CurrentVoiceKey(), "v_three");
    EXPECT_EQ(voice.QueuedCount(), 1u);
    EXPECT_EQ(voices.rig.Sounds().PlayersInUse(), 1u);

    // A callback run by the reset queues again: that phrase is not part of this reset.
    voice.PlayVoice(
        "v_two", "",
        [&] {
            calls.seen.push_back("second waiting");
            voice.PlayVoice("v_two", "", calls.Note("queued during the reset"), 3);
        },
        3);
    voice.ResetQueue();
    // "asked by playing" was queued during the interruption, ahead of the second v_two, so it
    // comes first. The phrase added by the callback is what the count of one below refers to.
    EXPECT_EQ(calls.Take(), (Names{"asked by playing", "second waiting"}));
    EXPECT_EQ(voice.QueuedCount(), 1u);
    voice.ResetQueue();
    EXPECT_EQ(calls.Take(), Names{"queued during the reset"});

    // The callbacks of replaced phrases run once the new one plays, so a stop from one of them stops the
    // new phrase (whose callback then runs) and the replaced ones still each run once.
    voice.PlayVoice(
        "v_one", "",
        [&] {
            calls.seen.push_back("stopping queued");
            voice.ForceStopVoice();
        },
        3);
    voice.PlayPopupVoice("v_two", "", calls.Note("popup"));
    // The waiting callback runs first and stops the popup, so "popup" is recorded from inside it.
    // Only after that does the replaced hint, which had been playing, get its turn.
    EXPECT_EQ(calls.Take(), (Names{"stopping queued", "popup", "hint"}));
    EXPECT_FALSE(voice.IsVoicePlaying());
    EXPECT_EQ(voices.rig.Sounds().PlayersInUse(), 0u);
}

TEST_F(VoiceQueue, AnEndedPhraseStartsTheNextWaitingOneBeforeItsCallbackRuns) {
    DirectVoices voices(folder);
    MurrelVoiceManager& voice = voices.voice;
    // Filled in from inside the callback, since by the time the test looks again the queue may
    // have moved on.
    std::string playingInCallback;
    voice.PlayVoice("v_short", "", [&] {
        calls.seen.push_back("short");
        playingInCallback = voice.IsVoicePlaying() ? voice.CurrentVoiceKey() : "";
    });
    voice.PlayVoice("v_short2", "", calls.Note("short2"));
    voice.PlayVoice("v_one", "", calls.Note("one"));

    // The short clips end in real time, so the test steps frames until something is recorded
    // instead of counting them. This rig has no queue tick, so the handover must work without one.
    ASSERT_TRUE(voices.rig.FramesUntil([&] { return !calls.seen.empty(); }));
    EXPECT_EQ(playingInCallback, "v_short2");
    ASSERT_TRUE(voices.rig.FramesUntil([&] { return voice.CurrentVoiceKey() == "v_one"; }));
    EXPECT_EQ(calls.Take(), (Names{"short", "short2"}));
    EXPECT_EQ(voice.QueuedCount(), 0u);
    EXPECT_TRUE(voices.rig.Sounds().IsPlayed("v_one"));
}

TEST_F(VoiceQueue, APhraseWithoutAClipEndsAtOnceAndItsCallbackComesOnTheNextFrame) {
    DirectVoices voices(folder);
    MurrelVoiceManager& voice = voices.voice;
    // A listed key whose clip does not load and a key missing from the catalogue must behave
    // alike: nothing plays, and the callback is held back until a frame is stepped.
    for (const char* key : {"v_noClip", "v_notInTheCatalogue", ""}) {
        voice.PlayVoice(key, "", calls.Note(key));
        EXPECT_FALSE(voice.IsVoicePlaying()) << key;
        EXPECT_TRUE(calls.seen.empty()) << key << ": not inside the call";
        voices.rig.Frames(1);
        EXPECT_EQ(calls.Take(), Names{key});
    }

    // Missing phrases waiting behind a playing one are passed over when it ends, in order.
    voice.PlayVoice("v_short", "", calls.Note("short"));
    voice.PlayVoice("v_noClip", "", calls.Note("no clip"));
    voice.PlayVoice("v_notInTheCatalogue", "", calls.Note("not listed"));
    voice.PlayVoice("v_one", "", calls.Note("one"));
    // Three callbacks are awaited: the one of the phrase that ended and those of the two missing
    // ones skipped after it. v_one then plays, with its own callback still pending.
    ASSERT_TRUE(voices.rig.FramesUntil([&] { return calls.seen.size() >= 3; }));
    EXPECT_EQ(calls.Take(), (Names{"short", "no clip", "not listed"}));
    EXPECT_EQ(voice.CurrentVoiceKey(), "v_one");
    EXPECT_TRUE(voices.rig.Sounds().IsPlayed("v_one"));

    // A missing phrase that interrupts: the waiting phrases are not stranded behind it.
    voice.PlayVoice("v_two", "", calls.Note("two"));
    voice.PlayTutorialVoice("v_noClip", "", calls.Note("missing hint"));
    // The missing hint still replaces what was there, waiting phrase first, playing one second.
    // Its own callback is not in this list, because it is due on the next frame.
    EXPECT_EQ(calls.Take(), (Names{"two", "one"}));
    EXPECT_FALSE(voice.IsVoicePlaying());
    voice.PlayVoice("v_one", "", calls.Note("after"));
    EXPECT_TRUE(voice.IsVoicePlaying()) << "a lower phrase plays once the missing one is over";
    voices.rig.Frames(1);
    EXPECT_EQ(calls.Take(), Names{"missing hint"});

    // A caller that asks again from the callback of a missing phrase goes round once a frame, never deeper.
    voice.ForceStopVoice();
    // Throws away the callback of the phrase just stopped, so that it cannot be mistaken for part
    // of the next check.
    calls.Take();
    int depth = 0, deepest = 0, tries = 0;
    std::function<void()> again = [&] {
        // The depth rises on entry and falls on exit, so a callback run inside PlayVoice would be
        // seen at depth 2. The limit of 1000 tries ends such a recursion, letting the test fail
        // instead of overflowing the stack.
        ++depth;
        deepest = std::max(deepest, depth);
        if (++tries < 1000) voice.PlayVoice("v_noClip", "", again);
        --depth;
    };
    voice.PlayVoice("v_noClip", "", again);
    voices.rig.Frames(4);
    // The first request is answered on frame 1, the one made from its callback on frame 2, and so
    // on: four frames give four tries.
    EXPECT_EQ(tries, 4);
    EXPECT_EQ(deepest, 1);
}

TEST_F(VoiceQueue, APhraseStoppedFromElsewhereCountsAsEndedOnTheNextTick) {
    // Needs the scene rig, because a stop made directly on the sound service is noticed by the
    // queue's tick, which the hand-driven rig lacks.
    SceneVoices scene(folder);
    MurrelVoiceManager& voice = scene.Voice();
    voice.PlayVoice("v_one", "", calls.Note("one"));
    voice.PlayVoice("v_two", "", calls.Note("two"));
    voice.PlayVoice("v_three", "", calls.Note("three"));

    scene.rig.Sounds().StopSound(core::SoundKeyType::key, "v_one", 0);
    scene.rig.Frames(1);
    EXPECT_EQ(calls.Take(), Names{"one"});
    EXPECT_EQ(voice.CurrentVoiceKey(), "v_two");
    EXPECT_TRUE(scene.rig.Sounds().IsPlayed("v_two"));

    // By now v_two is the phrase that sounds, so stopping the whole group ends it alone; v_three
    // is still waiting and starts on the next frame.
    scene.rig.Sounds().StopSoundGroup(core::SoundGroup::Voice);
    scene.rig.Frames(1);
    EXPECT_EQ(calls.Take(), Names{"two"});
    EXPECT_EQ(voice.CurrentVoiceKey(), "v_three");
    scene.rig.Frames(5);
    EXPECT_TRUE(calls.seen.empty()) << "each callback once";
}

TEST_F(VoiceQueue, ForceStopRunsOnlyThePlayingCallback) {
    DirectVoices voices(folder);
    MurrelVoiceManager& voice = voices.voice;
    voice.ForceStopVoice(); // idle: nothing
    voice.PlayVoice("v_one", "", calls.Note("one"));
    voice.PlayVoice("v_two", "", calls.Note("two"));
    // Unlike a reset or an interruption, this drops the waiting v_two without running its
    // callback; the second stop below confirms that it was not merely delayed.
    voice.ForceStopVoice();
    EXPECT_EQ(calls.Take(), Names{"one"});
    EXPECT_FALSE(voice.IsVoicePlaying());
    EXPECT_EQ(voice.QueuedCount(), 0u);
    EXPECT_FALSE(voices.rig.Sounds().IsPlayed("v_one"));
    voice.ForceStopVoice();
    EXPECT_TRUE(calls.seen.empty());
}

TEST_F(VoiceQueue, ASceneLoadResetsSilencesAndHandsOverToTheNextScenesQueue) {
    SceneVoices scene(folder);
    MurrelVoiceManager& menuVoice = scene.Voice();
    // Goes empty once the queue it refers to is destroyed, which lets the test ask about the old
    // queue without touching the plain reference above.
    const engine::Ref<MurrelVoiceManager> menuQueue(&menuVoice);
    menuVoice.PlayVoice("v_one", "", calls.Note("playing"));
    menuVoice.PlayVoice("v_two", "", [&] {
        calls.seen.push_back("first waiting");
        // Priority 4 would normally interrupt the playing phrase. While the scene is being left it
        // is turned away at once, so its callback runs between those of the two waiting phrases.
        menuVoice.PlayVoice("v_three", "", calls.Note("asked while leaving"), 4);
    });
    menuVoice.PlayVoice("v_three", "", calls.Note("second waiting"));

    scene.rig.Changer().StartLoadLevel(core::LevelId::Practice, false);
    EXPECT_EQ(calls.Take(), (Names{"first waiting", "asked while leaving", "second waiting", "playing"}));
    EXPECT_TRUE(menuVoice.IsSilenced());
    EXPECT_FALSE(menuVoice.IsVoicePlaying());
    EXPECT_EQ(scene.rig.Sounds().PlayersInUse(), 0u) << "nothing is started in a scene that is going away";

    // The load is only requested above; stepping frames carries it out, destroying the menu's
    // container and building the level's with a queue of its own.
    scene.rig.Frames(3);
    ASSERT_EQ(scene.rig.Changer().CurrentLevel(), core::LevelId::Practice);
    // Identities, not addresses: the level's queue may well sit where the menu's was.
    EXPECT_FALSE(menuQueue) << "the menu's queue went with its scene";
    MurrelVoiceManager& levelVoice = scene.Voice();
    EXPECT_FALSE(levelVoice.IsSilenced());
    levelVoice.PlayVoice("v_one", "", calls.Note("in the level"));
    EXPECT_TRUE(levelVoice.IsVoicePlaying());
    EXPECT_TRUE(scene.rig.Sounds().IsPlayed("v_one"));
    EXPECT_TRUE(calls.seen.empty());
}
