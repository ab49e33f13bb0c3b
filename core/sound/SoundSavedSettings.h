#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "core/sound/SoundGroup.h"
#include "engine/Container.h"
#include "engine/Trackable.h"

#include <array>
#include <string_view>

namespace engine {
class AudioSystem;
class PreferenceStore;
} // namespace engine

namespace core {

// The three persisted group switches, all on by default, stored as 0/1 integers and read on every access.
// Writing a switch stores it and refreshes the mixer; raising the change to playing sounds is the manager's
// part (SoundManager::SetSoundGroupState).
class SoundSavedSettings : public engine::Trackable, public engine::IInitializable {
public:
    static constexpr std::string_view SfxKey = "IS_SFX_ENABLED";
    static constexpr std::string_view MusicKey = "IS_MUSIC_ENABLED";
    static constexpr std::string_view VoiceKey = "IS_VOICE_ENABLED";

    explicit SoundSavedSettings(engine::PreferenceStore& prefs);

    bool SfxEnabled() const { return IsEnabled(SoundGroup::Sfx); }
    void SetSfxEnabled(bool value) { SetEnabled(SoundGroup::Sfx, value); }
    bool MusicEnabled() const { return IsEnabled(SoundGroup::Music); }
    void SetMusicEnabled(bool value) { SetEnabled(SoundGroup::Music, value); }
    bool VoiceEnabled() const { return IsEnabled(SoundGroup::Voice); }
    void SetVoiceEnabled(bool value) { SetEnabled(SoundGroup::Voice, value); }

    // True for a value outside the enum; setting one does nothing.
    bool IsEnabled(SoundGroup group) const;
    void SetEnabled(SoundGroup group, bool value);

    // The mixer whose group parameters follow the switches; set by the manager once it has loaded the mixer.
    // Until then (or with none) refreshing does nothing.
    void SetMixer(engine::AudioSystem* mixer);
    // Each group's parameter: 0 dB when its switch is on, -80 dB when off.
    void RefreshMixer();

    void Initialize() override { RefreshMixer(); }

private:
    // Indexed by SoundGroup.
    std::array<SerializedPrefsBool, 3> _switches;
    engine::AudioSystem* _mixer = nullptr;
};

} // namespace core
