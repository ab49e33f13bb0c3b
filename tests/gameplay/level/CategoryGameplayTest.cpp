/*
 * Checks which phrase the base category gameplay speaks at the start and end of a level, and when
 * it announces completion. Each test builds a level from generated sound clips, a voice queue and
 * a cycle, then starts or ends the gameplay and reads the queue and a completion counter. The
 * outcome of an ending depends on the phrase's key and on whether another phrase is playing, so
 * the tests set both first.
 */
#include "gameplay/voice/VoiceRig.h"

#include "engine/GameObject.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/level/CategoryGameplayController.h"

#include <gtest/gtest.h>

namespace {

using voicetest::DirectVoices;
using voicetest::Entry;
using voicetest::SoundFolder;

// The base gameplay on the real sound service and phrase queue, given its services by hand.
class Gameplay : public gameplay::CategoryGameplayController {
public:
    // Fills the inherited service pointers directly, so no container is needed. The gameplay
    // doesn't own these services, and they have to outlive its use of them.
    void Give(core::SoundManager& sound, gameplay::MurrelVoiceManager& voice, gameplay::CurrentCycle& cycle) {
        _soundManager = &sound;
        _voiceManager = &voice;
        _currentCycle = &cycle;
    }
};

// Writes a catalogue entry and a long clip for each key. The key "v_absent" is left out on
// purpose: a later test needs a phrase without a clip.
void WritePhrases(const SoundFolder& folder) {
    nlohmann::json entries = nlohmann::json::array();
    for (const char* key :
         {"v_start1", "v_start2", "v_start3", "v_long", "v_Gameplay.Practice.Finish", "v_other"}) {
        entries.push_back(Entry(key, std::string("Voices/") + key));
        folder.Clip(std::string("Voices/") + key, voicetest::LongClip);
    }
    folder.Catalogue(entries);
}

// Members are destroyed in reverse order: the subscription goes first, then the cycle, and only
// then the voices whose switcher and store the cycle was built on.
struct Level {
    SoundFolder folder;
    std::unique_ptr<DirectVoices> voices;
    std::unique_ptr<gameplay::CurrentCycle> cycle;
    Gameplay* gameplay = nullptr;
    int completed = 0;
    engine::Subscription completion;

    Level() {
        WritePhrases(folder);
        voices = std::make_unique<DirectVoices>(folder);
        cycle = std::make_unique<gameplay::CurrentCycle>(voices->rig.Changer(), voices->rig.Prefs());
        gameplay = &voices->rig.World().CreateObject("Gameplay").AddComponent<Gameplay>();
        gameplay->Give(voices->rig.Sounds(), voices->voice, *cycle);
        gameplay->SetStartVoices({"v_start1", "v_start2", "v_start3"});
        completion = gameplay->OnGameplayComplete.Subscribe([this] { ++completed; });
    }
    gameplay::MurrelVoiceManager& Voice() { return voices->voice; }
};

TEST(CategoryGameplay, TheOpeningPhraseIsTheSubcategorysOrTheFirstWhenTheListIsShort) {
    // Sub-categories count from 1, so 2 picks the second phrase. The list has three entries, so 5
    // is out of its range and falls back to the first.
    for (auto [sub, expected] :
         {std::pair{2, "v_start2"}, std::pair{3, "v_start3"}, std::pair{5, "v_start1"}}) {
        SCOPED_TRACE(sub);
        Level level;
        level.cycle->SetSelectedSubcategory(sub);
        level.gameplay->StartGameplay();
        EXPECT_EQ(level.Voice().CurrentVoiceKey(), expected);
        EXPECT_TRUE(level.Voice().IsVoicePlaying());
    }
}

TEST(CategoryGameplay, ThePracticeEndPhraseWaitsForThePlayingPhraseAndCompletionWaitsWithIt) {
    Level level;
    level.gameplay->SetEndGameVoice("v_Gameplay.Practice.Finish");
    // A phrase has to be playing before the end, or there would be nothing for the end phrase to
    // wait for.
    level.Voice().PlayVoice("v_long", "", nullptr);
    level.gameplay->EndGameplay();
    level.voices->rig.Frames(10);
    EXPECT_EQ(level.completed, 0);
    EXPECT_EQ(level.Voice().CurrentVoiceKey(), "v_long");
    // Stopping the long phrase ends the wait, and within two frames the finish phrase plays and
    // completion is raised.
    level.Voice().ForceStopVoice();
    level.voices->rig.Frames(2);
    EXPECT_EQ(level.completed, 1);
    EXPECT_EQ(level.Voice().CurrentVoiceKey(), "v_Gameplay.Practice.Finish");
}

TEST(CategoryGameplay, AnyOtherEndPhraseQueuesAndCompletionIsAtOnce) {
    {
        Level level;
        level.gameplay->SetEndGameVoice("v_other");
        level.Voice().PlayVoice("v_long", "", nullptr);
        level.gameplay->EndGameplay();
        EXPECT_EQ(level.completed, 1);
        // The long phrase is still playing, so the end phrase sits in the queue while completion
        // has already been counted.
        EXPECT_EQ(level.Voice().QueuedCount(), 1u);
    }
    Level silent; // an end phrase without a clip is skipped, the level still ends
    silent.gameplay->SetEndGameVoice("v_absent");
    silent.gameplay->EndGameplay();
    EXPECT_EQ(silent.completed, 1);
}

} // namespace
