/*
 * Keeps the sound group switches in the preference store and mirrors them into the mixer's group
 * volumes.
 */
#include "core/sound/SoundSavedSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

// The order must follow the values of SoundGroup, because the switches are indexed by them.
SoundSavedSettings::SoundSavedSettings(engine::PreferenceStore& prefs)
    : _switches{SerializedPrefsBool(prefs, std::string(SfxKey), true),
                SerializedPrefsBool(prefs, std::string(MusicKey), true),
                SerializedPrefsBool(prefs, std::string(VoiceKey), true)} {}

bool SoundSavedSettings::IsEnabled(SoundGroup group) const {
    // The unsigned cast makes even a negative value a large index, so one bounds check covers both
    // ends.
    const auto i = static_cast<std::size_t>(group);
    return i >= _switches.size() || _switches[i].Value();
}

void SoundSavedSettings::SetEnabled(SoundGroup group, bool value) {
    const auto i = static_cast<std::size_t>(group);
    if (i >= _switches.size()) return;
    _switches[i].SetValue(value);
    RefreshMixer();
}

void SoundSavedSettings::SetMixer(engine::AudioSystem* mixer) {
    _mixer = mixer;
}

void SoundSavedSettings::RefreshMixer() {
    if (!_mixer) return;
    // Rewrites every group, so a newly set mixer needs no earlier state.
    for (SoundGroup group : AllSoundGroups)
        _mixer->SetFloat(SoundGroupVolumeParameter(group),
                         IsEnabled(group) ? engine::MixerFullDb : engine::MixerSilentDb);
}

} // namespace core
