/*
 * Exercises the spoken comments on right and wrong answers inside a real scene, where the
 * controller and the voice queue come from the same container. The controller remembers the last
 * phrase it picked, and the tests compare that memory with what the queue is playing.
 */
#include "VoiceRig.h"

#include "core/utils/Random.h"

#include <gtest/gtest.h>

#include <set>

using gameplay::MurrelVoiceManager;
using gameplay::RightWrongVoiceController;
using namespace voicetest;

namespace {

struct RightWrongVoices : ::testing::Test {
    SoundFolder folder;
    void SetUp() override {
        WriteVoices(folder);
        // The phrases are picked at random, so a fixed seed makes a run repeatable; TearDown
        // undoes it for the tests that follow.
        core::utils::Random::Seed(7);
    }
    void TearDown() override { core::utils::Random::Reset(); }
};

} // namespace

TEST_F(RightWrongVoices, PraiseNeverRepeatsThePreviousPhrase) {
    SceneVoices scene(folder);
    auto& praise = scene.Scene().Resolve<RightWrongVoiceController>();
    EXPECT_EQ(&praise, &scene.Scene().Resolve<RightWrongVoiceController>());
    std::set<std::string> used;
    std::string previous;
    for (int i = 0; i < 30; ++i) {
        praise.PlayPositive();
        EXPECT_NE(praise.PreviousVoice(), previous);
        previous = praise.PreviousVoice();
        used.insert(previous);
        // Frees the queue before the next round, since a comment asked for while another sounds
        // would pick nothing new.
        scene.Voice().ForceStopVoice();
    }
    // Thirty draws with this seed are enough for the whole list to come up.
    EXPECT_EQ(used.size(), RightWrongVoiceController::PositiveVoices.size());
}

TEST_F(RightWrongVoices, AWrongAnswerWhileACommentSoundsSaysNothing) {
    SceneVoices scene(folder);
    auto& comments = scene.Scene().Resolve<RightWrongVoiceController>();
    MurrelVoiceManager& voice = scene.Voice();

    comments.PlayNegative();
    const std::string first = comments.PreviousVoice();
    EXPECT_EQ(voice.CurrentVoiceKey(), first);
    EXPECT_EQ(voice.CurrentVoicePriority(), MurrelVoiceManager::RightWrongPriority);

    comments.PlayNegative();
    // The remembered phrase is unchanged, so the second request neither picked a phrase nor left
    // one waiting.
    EXPECT_EQ(comments.PreviousVoice(), first);
    EXPECT_EQ(voice.QueuedCount(), 0u);

    voice.ForceStopVoice();
    comments.PlayNegative();
    EXPECT_NE(comments.PreviousVoice(), first) << "the next comment is another one";
    EXPECT_TRUE(scene.rig.Sounds().IsPlayed(comments.PreviousVoice()));
}
