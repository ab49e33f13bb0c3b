/*
 * Checks how VoiceManager decides which phrase speaks, which ones wait and when their callbacks
 * run. Each test makes a Voices fixture, requests phrases whose callbacks note their names in a
 * shared list, and compares that list, the current phrase and the queue length with what is
 * expected. Results read straight after a request show what happened inside the call; those that
 * depend on a tick or on a clip ending need frames first. The real SoundManager plays underneath,
 * so the tests also check that both services agree on what is sounding.
 */
#include "SoundRig.h"
#include "core/sound/VoiceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::VoiceManager;
using soundtest::Entry;
using soundtest::SoundFolder;
using soundtest::SoundRig;
using Names = std::vector<std::string>;

constexpr double LongClip = 3.0;  // still sounding when a test is done with it
constexpr double ShortClip = 0.1; // ends within a few frames of real time

// The scheduler as the composition root binds it, ticked by the world every frame.
struct Voices {
    SoundFolder folder;
    // Built only after the catalogue is written, hence the pointer. Declared after folder so that
    // it is destroyed first, while its files still exist.
    std::unique_ptr<SoundRig> rig;
    Names seen;

    Voices() {
        nlohmann::json entries = nlohmann::json::array();
        for (std::string key : {"v_one", "v_two", "v_three", "v_four"}) {
            entries.push_back(Entry(key, "Voices/" + key));
            folder.Clip("Voices/" + key, LongClip);
        }
        for (std::string key : {"v_short", "v_short2"}) {
            entries.push_back(Entry(key, "Voices/" + key));
            folder.Clip("Voices/" + key, ShortClip);
        }
        entries.push_back(Entry("v_noClip", "Voices/absent")); // listed, but its clip does not load
        folder.Catalogue(entries);
        // The rig reads the catalogue as it is built, so this has to follow folder.Catalogue.
        rig = std::make_unique<SoundRig>(folder);
        rig->World().SetApplicationContainer(&rig->Container());
    }
    // Scene containers are children of the rig's container, so they go first.
    ~Voices() {
        // The order matters: detach the container, ask for another scene, then run a frame so the
        // old scene goes while the rig's container is still alive.
        rig->World().SetApplicationContainer(nullptr);
        rig->World().LoadScene(core::LevelName(core::LevelId::Logo));
        rig->Frames(1);
    }

    VoiceManager& Voice() { return rig->Container().Resolve<VoiceManager>(); }
    // The callback keeps a pointer to this fixture and its own copy of the name, so it must not
    // run after the fixture is gone.
    std::function<void()> Note(std::string name) {
        return [this, name] { seen.push_back(name); };
    }
    // Empties the list as it reads it, so a second Take shows only callbacks that ran since the
    // first.
    Names Take() { return std::exchange(seen, {}); }
    // Gives "(none)" when idle and not an empty string, which lets a test use an empty string to
    // mean that a callback has not run yet.
    std::string Current() { return Voice().CurrentVoice() ? Voice().CurrentVoice()->Key : std::string("(none)"); }
};

} // namespace

TEST(VoiceManager, ARequestWaitsInterruptsOrIsRefusedByPriority) {
    struct Case {
        const char* name;
        int playing; // priority of the playing phrase and of the two waiting behind it
        std::string key;
        int priority;
        // Callbacks that run inside the request itself, in order, before any frame.
        Names atOnce;
        std::string plays;
        // Phrases waiting behind the playing one, which is not counted.
        std::size_t queued;
    };
    // Two phrases already wait in each case, so an accepted request at equal priority gives 3 and
    // a dropped one leaves 2. A refused request has its callback run, while a repeat of the
    // playing key is dropped without it. The repeat rule holds only at equal priority: v_one at 10
    // over v_one at -10 interrupts like any other key.
    const Case cases[] = {
        {"equal waits at the back", 10, "v_four", 10, {}, "v_one", 3},
        {"equal with the playing key is dropped, callback and all", 10, "v_one", 10, {}, "v_one", 2},
        {"lower is refused at once", 10, "v_four", -10, {"new"}, "v_one", 2},
        {"higher: the playing callback, the waiting ones in order, then it plays alone",
         10,
         "v_four",
         20,
         {"playing", "waiting 1", "waiting 2"},
         "v_four",
         0},
        {"higher with the playing key plays it anew", -10, "v_one", 10, {"playing", "waiting 1", "waiting 2"}, "v_one",
         0},
        {"an empty key is nothing, not even its callback", 10, "", 20, {}, "v_one", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Voices v;
        VoiceManager& voice = v.Voice();
        // The first request starts at once and the next two queue behind it, in this order.
        voice.PlayVoice("v_one", "", v.Note("playing"), c.playing);
        voice.PlayVoice("v_two", "", v.Note("waiting 1"), c.playing);
        voice.PlayVoice("v_three", "", v.Note("waiting 2"), c.playing);
        ASSERT_EQ(voice.QueuedCount(), 2u);

        voice.PlayVoice(c.key, "", v.Note("new"), c.priority);

        EXPECT_EQ(v.Take(), c.atOnce);
        EXPECT_EQ(v.Current(), c.plays);
        EXPECT_EQ(voice.QueuedCount(), c.queued);
        // Asks the sound service as well, since the scheduler's own record could name a phrase
        // that is not sounding.
        EXPECT_TRUE(v.rig->Sounds().IsPlayed(c.plays));
        EXPECT_EQ(v.rig->Sounds().PlayersInUse(), 1u) << "one phrase sounds at a time";
    }
}

TEST(VoiceManager, AFinishedPhraseHandsOverBeforeItsCallback) {
    Voices v;
    VoiceManager& voice = v.Voice();
    std::string playingInCallback;
    // Records what is current at the moment of the callback; looking after the wait would not show
    // which came first, the hand-over or the callback.
    voice.PlayTutorialVoice("v_short", "", [&] { playingInCallback = v.Current(); });
    voice.PlayTutorialVoice("v_short2", "", v.Note("second"));
    // The clip ends in real time, so a fixed number of frames would not do.
    ASSERT_TRUE(v.rig->FramesUntil([&] { return !playingInCallback.empty(); }));
    EXPECT_EQ(playingInCallback, "v_short2") << "the queued phrase starts before the first one's callback";
    ASSERT_TRUE(v.rig->FramesUntil([&] { return !v.seen.empty(); }));
    EXPECT_EQ(v.Take(), Names{"second"});
    EXPECT_FALSE(voice.IsSpeaking());

    // A callback may ask again: the scheduler is idle by then, so the phrase plays.
    voice.PlayTutorialVoice("v_short", "", [&] { voice.PlayTutorialVoice("v_one", "", v.Note("asked")); });
    ASSERT_TRUE(v.rig->FramesUntil([&] { return v.Current() == "v_one"; }));
    EXPECT_TRUE(v.rig->Sounds().IsPlayed("v_one"));
}

TEST(VoiceManager, APhraseThatCannotStartOrGoesSilentEndsLikeAFinishedOne) {
    // One key is listed but has no clip, the other is not listed at all; the scheduler must treat
    // both alike.
    for (std::string key : {"v_noClip", "v_notInTheCatalogue"}) {
        SCOPED_TRACE(key);
        Voices v;
        VoiceManager& voice = v.Voice();
        voice.PlayTutorialVoice(key, "", v.Note("missing"));
        voice.PlayTutorialVoice("v_one", "", v.Note("next"));
        EXPECT_TRUE(v.seen.empty()) << "never inside the request";
        // The sound service reports a failed start on the next frame, and the waiting phrase
        // starts from that report.
        v.rig->Frames(2);
        EXPECT_EQ(v.Take(), Names{"missing"});
        EXPECT_EQ(v.Current(), "v_one") << "the queue goes on";
        EXPECT_TRUE(v.rig->Sounds().IsPlayed("v_one"));
    }
    // A callback that asks for the missing phrase again gets it once a frame, never in a loop.
    Voices v;
    VoiceManager& voice = v.Voice();
    int asked = 0;
    // A named std::function, because the callback has to pass itself on. It asks again on its
    // first two runs and stops on the third, so asked ends at 3, well within the ten frames below.
    std::function<void()> again = [&] {
        if (++asked < 3) voice.PlayTutorialVoice("v_noClip", "", again);
    };
    voice.PlayTutorialVoice("v_noClip", "", again);
    v.rig->Frames(10);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(voice.IsSpeaking());

    // Stopped from elsewhere, without an end report: the tick notices.
    voice.PlayTutorialVoice("v_one", "", v.Note("stopped elsewhere"));
    voice.PlayTutorialVoice("v_two", "", v.Note("next"));
    // StopSound frees the player without running its callback, so the scheduler is told nothing
    // and has to find out by itself.
    v.rig->Sounds().StopSound(core::SoundKeyType::key, "v_one", 0);
    v.rig->Frames(2);
    EXPECT_EQ(v.Take(), Names{"stopped elsewhere"});
    EXPECT_EQ(v.Current(), "v_two");
}

TEST(VoiceManager, StopsAndClears) {
    struct Case {
        const char* name;
        std::function<void(VoiceManager&)> call;
        Names callbacks;
        std::string plays;
    };
    // The playing phrase's callback runs whenever that phrase is stopped; the flag governs only
    // the waiting ones. With the flag set they run before the playing one's, the reverse of an
    // interruption by a higher priority, where the playing one's comes first.
    const Case cases[] = {
        {"stop current: its callback, and the first waiting one plays",
         [](VoiceManager& m) { m.StopCurrentVoice(); },
         {"playing"},
         "v_two"},
        {"stop all without callbacks: only the playing one's",
         [](VoiceManager& m) { m.StopCurrentVoiceAndQueue(false); },
         {"playing"},
         "(none)"},
        {"stop all with callbacks: the waiting ones first, in order",
         [](VoiceManager& m) { m.StopCurrentVoiceAndQueue(true); },
         {"waiting 1", "waiting 2", "playing"},
         "(none)"},
        {"clear with callbacks: the playing one goes on",
         [](VoiceManager& m) { m.ClearQueue(true); },
         {"waiting 1", "waiting 2"},
         "v_one"},
        {"clear without callbacks", [](VoiceManager& m) { m.ClearQueue(false); }, {}, "v_one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Voices v;
        VoiceManager& voice = v.Voice();
        voice.PlayTutorialVoice("v_one", "", v.Note("playing"));
        voice.PlayTutorialVoice("v_two", "", v.Note("waiting 1"));
        voice.PlayTutorialVoice("v_three", "", v.Note("waiting 2"));
        c.call(voice);
        EXPECT_EQ(v.Take(), c.callbacks);
        EXPECT_EQ(v.Current(), c.plays);
        // True only where the queue alone was cleared; in the other cases v_one must have fallen
        // silent at once.
        EXPECT_EQ(v.rig->Sounds().IsPlayed("v_one"), c.plays == "v_one");
        v.rig->Frames(2);
        EXPECT_EQ(v.Take(), Names{}) << "no callback runs twice";
    }
    // With nothing playing and nothing queued, both stops must do nothing.
    Voices idle;
    idle.Voice().StopCurrentVoice();
    idle.Voice().StopCurrentVoiceAndQueue(true);
    EXPECT_FALSE(idle.Voice().IsSpeaking());
}

TEST(VoiceManager, WithTheQueueOffTheInterruptTypeDecides) {
    struct Case {
        core::VoiceInterruptType type;
        Names callbacks;
        std::string plays;
    };
    // Both requests have equal priority, which would queue the second if the queue were on.
    // ContinuePrevious refuses it and runs its callback at once; InterruptPrevious ends the
    // playing phrase with its callback and starts the new one.
    const Case cases[] = {
        {core::VoiceInterruptType::ContinuePrevious, {"new"}, "v_one"},
        {core::VoiceInterruptType::InterruptPrevious, {"playing"}, "v_two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Voices v;
        VoiceManager& voice = v.Voice();
        // The first field turns the queue off. Set before the first request, so both requests meet
        // the same rules.
        voice.Settings() = {false, c.type};
        voice.PlayTutorialVoice("v_one", "", v.Note("playing"));
        voice.PlayTutorialVoice("v_two", "", v.Note("new"));
        EXPECT_EQ(v.Take(), c.callbacks);
        EXPECT_EQ(v.Current(), c.plays);
        EXPECT_EQ(voice.QueuedCount(), 0u);
        // The playing key at equal priority is still a repeat, dropped without its callback.
        voice.PlayTutorialVoice(c.plays, "", v.Note("repeat"));
        EXPECT_EQ(v.Take(), Names{});
        EXPECT_EQ(v.Current(), c.plays);
    }
}

TEST(VoiceManager, ASceneLoadStopsThePlayingPhraseAndTheNextSpeaksIntoTheNewScene) {
    Voices v;
    VoiceManager& voice = v.Voice();
    v.rig->LoadLevel(core::LevelId::MainMenu);
    std::string playingInCallback;
    voice.PlayPopupVoice("v_one", "", [&] { playingInCallback = v.Current(); });
    voice.PlayPopupVoice("v_two", "", v.Note("next"));
    // The load stops v_one, and the queue then moves on to v_two. Had v_two started before the
    // sound service cleared the old scene's sounds, it would have been stopped along with them.
    v.rig->LoadLevel(core::LevelId::Practice);
    // As with a phrase that ends by itself, the next one is already current when the callback
    // runs.
    EXPECT_EQ(playingInCallback, "v_two");
    EXPECT_FALSE(v.rig->Sounds().IsPlayed("v_one"));
    EXPECT_EQ(v.Current(), "v_two");
    EXPECT_TRUE(v.rig->Sounds().IsPlayed("v_two")) << "the sound service's own handler ran first";
    // More frames show that v_two is not cut off late by the load; its own callback must still be
    // waiting.
    v.rig->Frames(5);
    EXPECT_EQ(v.Current(), "v_two");
    EXPECT_TRUE(v.seen.empty());
}
