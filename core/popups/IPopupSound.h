#pragma once
#include <string_view>

namespace core {

// What the popups ask of the sound service: interface sounds, fading sounds by tag, and the on/off state of
// the sound groups (Sfx 0, Music 1, Voice 2) for the settings popup. Bound by the sound layer; without one,
// popups are silent and the settings switches show every group on.
class IPopupSound {
public:
    virtual ~IPopupSound() = default;
    virtual void PlaySfx(std::string_view key) = 0;
    // Every playing sound with this tag fades to `volume` over `fadeTime` seconds.
    virtual void ChangeSoundVolumeByTag(std::string_view tag, float volume, float fadeTime) = 0;
    virtual bool GetSoundGroupState(int group) = 0;
    virtual void SwitchSoundGroupState(int group) = 0;
};

} // namespace core
