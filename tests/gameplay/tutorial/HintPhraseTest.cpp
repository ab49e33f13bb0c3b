/*
 * Checks what hints say: when phrases are due after a show, how one is picked from several keys,
 * and what is remembered between hints. The timing test goes through the scheduler, while the
 * others call PlayTutorialVoice directly. The last phrase said is static state shared by all
 * hints, which HintRig clears before and after each test so that no test inherits it.
 */
#include "HintRig.h"

#include "core/utils/Random.h"
#include "gameplay/tutorial/VoiceTutorialItem.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <gtest/gtest.h>

#include <set>

namespace hinttest {
namespace {

using gameplay::BaseTutorialItem;
using Hint = Counted<gameplay::VoiceTutorialItem>;

struct HintPhrase : ::testing::Test, HintRig {
    HintPhrase() { Enter("Familiarization"); }
    gameplay::MurrelVoiceManager& Voice() { return Scene().Resolve<gameplay::MurrelVoiceManager>(); }
    // What the phrase queue was last asked to say.
    std::string Said() { return Voice().CurrentVoiceKey(); }
    // Puts a known key in the queue without touching the phrase the hints remember, so a later
    // Said() of "marker" means that no hint has spoken since.
    void Mark() { Voice().PlayVoice("marker", "", nullptr, gameplay::MurrelVoiceManager::TutorialPriority); }
};

TEST_F(HintPhrase, TheFirstPhraseComesFiveSecondsAfterTheShowThenEveryTenUntilTheHide) {
    TestTarget* target = nullptr;
    Hint& hint = Add<Hint>("Item", {0, 0, 0}, &target);
    hint.SetTutorialVoice({"v_Hint.Only"});
    Seconds(4.1); // shown now
    ASSERT_EQ(hint.shows, 1);
    // The hint came up just after 4 s, because the count must exceed the delay. At 4.1 + 4.9 = 9.0
    // s it has therefore been up for slightly less than 5 s.
    Seconds(4.9);
    EXPECT_EQ(hint.phrases, 0);
    Seconds(0.2);
    EXPECT_EQ(hint.phrases, 1);
    EXPECT_EQ(Said(), "v_Hint.Only");
    // Now 19.0 s in all, slightly less than 15 s after the show; the second phrase is due at 5 +
    // 10 = 15 s.
    Seconds(9.8);
    EXPECT_EQ(hint.phrases, 1);
    Seconds(0.2);
    EXPECT_EQ(hint.phrases, 2); // a single phrase repeats, again and again
    Controller().HideTutorial(true);
    target->available = false; // so it does not come back
    // Long enough for about three more phrases if the hide had left the schedule running.
    Seconds(30);
    EXPECT_EQ(hint.phrases, 2);
    EXPECT_FALSE(hint.VoiceScheduled());
}

TEST_F(HintPhrase, ThePhraseSaidLastByAnyHintIsNotSaidAgainWhenThereIsAChoice) {
    struct Case {
        const char* previous; // said last, by another hint
        std::vector<std::string> keys;
        const char* expected; // nullptr: nothing is said
    };
    const Case cases[] = {
        {"A", {"A", "B"}, "B"},     {"B", {"A", "B"}, "A"},
        {"A", {"A"}, "A"},          // a single phrase is always said
        {"A", {"A", "A"}, nullptr}, // every choice is the last one
        {"C", {}, nullptr},
    };
    Hint& other = Add<Hint>("Other", {0, 0, 0});
    Hint& hint = Add<Hint>("Item", {1, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous + std::string(" then ") + std::to_string(c.keys.size()) + " keys");
        // One key is said even when it equals the last phrase, so this sets the remembered phrase
        // whatever the row before left behind.
        other.SetTutorialVoice({c.previous});
        other.PlayTutorialVoice();
        ASSERT_EQ(BaseTutorialItem::PreviousTutorialVoice(), c.previous);
        Mark();
        hint.SetTutorialVoice(c.keys);
        hint.PlayTutorialVoice();
        if (c.expected) {
            EXPECT_EQ(Said(), c.expected);
            EXPECT_EQ(BaseTutorialItem::PreviousTutorialVoice(), c.expected);
        } else {
            // With {"A", "A"} after "A" both keys are ruled out. A silent call must leave the
            // queue and the remembered phrase as they were.
            EXPECT_EQ(Said(), "marker");
            EXPECT_EQ(BaseTutorialItem::PreviousTutorialVoice(), c.previous);
        }
    }
}

TEST_F(HintPhrase, ThreePhrasesNeverRepeatBackToBackOverManyRounds) {
    // A fixed seed makes the 60 picks the same in every run, so seeing all three keys does not
    // depend on luck.
    core::utils::Random::Seed(7);
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    hint.SetTutorialVoice({"A", "B", "C"});
    std::string last;
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        hint.PlayTutorialVoice();
        const std::string now = BaseTutorialItem::PreviousTutorialVoice();
        EXPECT_NE(now, last);
        seen.insert(now);
        last = now;
    }
    EXPECT_EQ(seen.size(), 3u);
    // The generator is shared, so later tests must not go on drawing from this seed.
    core::utils::Random::Reset();
}

TEST_F(HintPhrase, ResettingTheSharedPhraseForgetsIt) {
    Hint& hint = Add<Hint>("Item", {0, 0, 0});
    hint.SetTutorialVoice({"A"});
    hint.PlayTutorialVoice();
    ASSERT_EQ(BaseTutorialItem::PreviousTutorialVoice(), "A");
    BaseTutorialItem::ResetPreviousTutorialVoice();
    EXPECT_TRUE(BaseTutorialItem::PreviousTutorialVoice().empty());
}

} // namespace
} // namespace hinttest
