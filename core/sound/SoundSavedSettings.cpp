#include "core/sound/SoundSavedSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

SoundSavedSettings::SoundSavedSettings(engine::PreferenceStore& prefs) : _prefs(prefs) {}

std::string_view SoundSavedSettings::KeyOf(SoundGroup group) {
    switch (group) {
    case SoundGroup::Sfx:
        return SfxKey;
    case SoundGroup::Music:
        return MusicKey;
    case SoundGroup::Voice:
        return VoiceKey;
    }
    return {};
}

bool SoundSavedSettings::IsEnabled(SoundGroup group) const {
    const std::string_view key = KeyOf(group);
    return key.empty() || _prefs.GetInt(key, 1) != 0;
}

void SoundSavedSettings::SetEnabled(SoundGroup group, bool value) {
    const std::string_view key = KeyOf(group);
    if (key.empty()) return;
    _prefs.SetInt(key, value ? 1 : 0);
    RefreshMixer();
}

void SoundSavedSettings::SetMixer(engine::AudioSystem* mixer) {
    _mixer = mixer;
}

void SoundSavedSettings::RefreshMixer() {
    if (!_mixer) return;
    for (SoundGroup group : AllSoundGroups)
        _mixer->SetFloat(SoundGroupVolumeParameter(group),
                         IsEnabled(group) ? engine::MixerFullDb : engine::MixerSilentDb);
}

} // namespace core
