/*
 * Checks the on/off switch of each sound group at three levels: the mixer parameter and playing
 * sounds, the stored preferences, and the button that flips groups. Each test builds a SoundRig on
 * the fixture's folder, and the rig's container starts the service with the preference file kept
 * there. Rigs made one after another on the same folder therefore share their switches, which the
 * restart test uses on purpose and the first test has to allow for.
 */
#include "SoundRig.h"
#include "core/sound/SwitchSoundGroupButton.h"
#include "engine/GameObject.h"

using namespace core;
using namespace soundtest;

namespace {

// One entry for each group, with the same two-second clip behind them, so differences between the
// groups come from their switches and not from the sound.
struct SoundGroups : ::testing::Test {
    SoundFolder folder;
    void SetUp() override {
        folder.Catalogue(
            {Entry("s_fx", "Sounds/tone"), Entry("m_song", "Sounds/tone"), Entry("v_word", "Sounds/tone")});
        folder.Clip("Sounds/tone", 2.0);
    }
    // A failed ASSERT returns from this helper alone, and the calling test goes on to its own
    // checks.
    static void PlayOneOfEach(SoundManager& sounds) {
        ASSERT_TRUE(sounds.PlaySfx("s_fx", "", {}, true));
        ASSERT_TRUE(sounds.PlayMusic("m_song"));
        ASSERT_TRUE(sounds.PlayVoice("v_word"));
    }
};

const char* KeyOf(SoundGroup group) {
    return group == SoundGroup::Sfx ? "s_fx" : group == SoundGroup::Music ? "m_song" : "v_word";
}

} // namespace

TEST_F(SoundGroups, SwitchingAGroupSetsOnlyItsMixerParameterAndItsPlayingSounds) {
    for (SoundGroup group : AllSoundGroups) {
        SCOPED_TRACE(SoundGroupName(group));
        // The rig is new in each round but the stored switches are not. The group has to be on
        // again when the round ends, or the next round's 0 dB check would fail.
        SoundRig rig(folder);
        SoundManager& sounds = rig.Sounds();
        for (SoundGroup g : AllSoundGroups)
            EXPECT_FLOAT_EQ(rig.MixerDb(g), 0.0f);
        PlayOneOfEach(sounds);
        // Lowers the group under test first, so that its volume goes 1, 0.5, 0 and then 1. Ending
        // at 1 shows that switching on sets full volume and does not bring back the 0.5.
        sounds.ChangeSoundVolume(SoundKeyType::key, KeyOf(group), 0.5f, 0);

        // The call returns the new state, so false here means the group has just gone off.
        EXPECT_FALSE(sounds.SwitchSoundGroupState(group));
        EXPECT_FALSE(sounds.GetSoundGroupState(group));
        for (SoundGroup g : AllSoundGroups) {
            const bool off = g == group;
            EXPECT_FLOAT_EQ(rig.MixerDb(g), off ? -80.0f : 0.0f) << SoundGroupName(g);
            EXPECT_FLOAT_EQ(rig.Player(KeyOf(g))->Volume(), off ? 0.0f : 1.0f) << SoundGroupName(g);
            // Compares two booleans, so it fails both for an audible sound in the group that is
            // off and for a silent one in a group that is on.
            EXPECT_EQ(rig.Player(KeyOf(g))->Source().EffectiveVolume() == 0.0f, off) << SoundGroupName(g);
        }
        // A sound started in a group that is off starts at Volume 1 and stays silent through the mixer.
        ASSERT_TRUE(sounds.PlaySfx(KeyOf(group), "late", {}, true));
        // Looked up by tag, because rig.Player returns the first player with the key and that may
        // be the earlier sound.
        SoundItemPoolObject* late = nullptr;
        for (auto* p : rig.World().FindComponents<SoundItemPoolObject>())
            if (p->SoundTag() == "late") late = p;
        ASSERT_NE(late, nullptr);
        EXPECT_FLOAT_EQ(late->Volume(), 1.0f);

        // On again: 0 dB, and Volume 1 undoes the earlier lowering.
        EXPECT_TRUE(sounds.SwitchSoundGroupState(group));
        EXPECT_FLOAT_EQ(rig.MixerDb(group), 0.0f);
        EXPECT_FLOAT_EQ(rig.Player(KeyOf(group))->Volume(), 1.0f);
        EXPECT_GT(rig.Player(KeyOf(group))->Source().EffectiveVolume(), 0.0f);
    }
}

TEST_F(SoundGroups, SwitchesSurviveARestartAsZeroOrOneIntegers) {
    {
        // The block ends this rig before the next one opens the same preference file.
        SoundRig first(folder);
        for (SoundGroup g : AllSoundGroups)
            EXPECT_TRUE(first.Sounds().GetSoundGroupState(g));
        first.Sounds().SetMusicEnabled(false);
        // Two switches bring Voice back to on, so the restart has to keep the last value and not
        // merely the fact of a change.
        first.Sounds().SwitchSoundGroupState(SoundGroup::Voice);
        first.Sounds().SwitchSoundGroupState(SoundGroup::Voice);
        first.Sounds().SetSoundsEnabled(false);
    }
    {
        SoundRig second(folder);
        SoundManager& sounds = second.Sounds();
        EXPECT_FALSE(sounds.SoundsEnabled());
        EXPECT_FALSE(sounds.MusicEnabled());
        EXPECT_TRUE(sounds.VoiceEnabled());
        // The mixer follows the stored switches from the start, before anything plays.
        EXPECT_FLOAT_EQ(second.MixerDb(SoundGroup::Sfx), -80.0f);
        EXPECT_FLOAT_EQ(second.MixerDb(SoundGroup::Music), -80.0f);
        EXPECT_FLOAT_EQ(second.MixerDb(SoundGroup::Voice), 0.0f);
        // The default of -1 tells a stored 0 or 1 from a key that was never written.
        EXPECT_EQ(second.Prefs().GetInt("IS_SFX_ENABLED", -1), 0);
        EXPECT_EQ(second.Prefs().GetInt("IS_MUSIC_ENABLED", -1), 0);
        EXPECT_EQ(second.Prefs().GetInt("IS_VOICE_ENABLED", -1), 1);
        EXPECT_TRUE(sounds.SwitchSoundGroupState(SoundGroup::Music));
    }
    SoundRig third(folder);
    EXPECT_TRUE(third.Sounds().MusicEnabled());
    EXPECT_FALSE(third.Sounds().SoundsEnabled());
    EXPECT_FLOAT_EQ(third.MixerDb(SoundGroup::Music), 0.0f);
}

TEST_F(SoundGroups, AValueOutsideTheEnumIsOnAndCannotBeSwitched) {
    SoundRig rig(folder);
    const auto bogus = static_cast<SoundGroup>(7);
    EXPECT_TRUE(rig.Sounds().GetSoundGroupState(bogus));
    // For a real group that is on this call would return false; here it returns true and leaves
    // the three real groups as they were.
    EXPECT_TRUE(rig.Sounds().SwitchSoundGroupState(bogus));
    EXPECT_TRUE(rig.Sounds().GetSoundGroupState(bogus));
    for (SoundGroup g : AllSoundGroups)
        EXPECT_TRUE(rig.Sounds().GetSoundGroupState(g));
}

TEST_F(SoundGroups, TheSwitchButtonShowsTheFirstGroupsStateAndFlipsEveryListedGroupByItself) {
    SoundRig rig(folder);
    SoundManager& sounds = rig.Sounds();
    // Makes the two listed groups differ. A button that copied the first group's new state to the
    // rest would leave Music off after the first click, where flipping turns it on.
    sounds.SetSoundGroupState(SoundGroup::Music, false);
    engine::World& world = rig.World();
    engine::GameObject& on = world.CreateObject("On");
    engine::GameObject& onToo = world.CreateObject("OnToo");
    engine::GameObject& off = world.CreateObject("Off");
    auto shown = [&] { return std::vector<bool>{on.ActiveSelf(), onToo.ActiveSelf(), off.ActiveSelf()}; };

    auto& button = world.CreateObject("Switch").AddComponent<SwitchSoundGroupButton>(
        sounds, std::vector<SoundGroup>{SoundGroup::Sfx, SoundGroup::Music},
        std::vector<engine::GameObject*>{&on, &onToo}, std::vector<engine::GameObject*>{&off});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false})) << "refreshed when made: sound effects are on";

    button.SimulateClick();
    EXPECT_FALSE(sounds.GetSoundGroupState(SoundGroup::Sfx));
    EXPECT_TRUE(sounds.GetSoundGroupState(SoundGroup::Music)) << "each group flips by itself";
    EXPECT_TRUE(sounds.GetSoundGroupState(SoundGroup::Voice)) << "a group not listed stays";
    // Sfx is now off and Music on; the objects follow Sfx because it is listed first.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    button.SimulateClick();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(sounds.GetSoundGroupState(SoundGroup::Music));

    // With no group listed it shows nothing of its own and a click changes nothing.
    on.SetActive(false);
    off.SetActive(true);
    auto& none = world.CreateObject("None").AddComponent<SwitchSoundGroupButton>(
        sounds, std::vector<SoundGroup>{}, std::vector<engine::GameObject*>{&on},
        std::vector<engine::GameObject*>{&off});
    none.SimulateClick();
    // OnToo is still visible from the second click, as this button does not list it.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(sounds.GetSoundGroupState(SoundGroup::Sfx));

    // An object destroyed meanwhile is passed over.
    off.Destroy();
    rig.Frames(1);
    button.SimulateClick();
    EXPECT_FALSE(on.ActiveSelf());
}
