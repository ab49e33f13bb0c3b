#pragma once
#include "engine/audio/AudioClip.h"
#include "krt/assetbundles/AbstractAssetBundle.h"

#include <string>
#include <string_view>

namespace core {
class ILocalizationController;
}
namespace engine {
class AudioSystem;
}

namespace krt::assetbundles {

// The voice clips of the current language, from the bundle named by its code.
class VoiceAssetBundle final : public AbstractAssetBundle {
public:
    VoiceAssetBundle(KrtDataHolder& dataHolder, core::IAssetBundleHolder& assetBundleHolder,
                     AssetBundlesLoader& assetBundlesLoader, core::ILocalizationController& localization,
                     engine::AudioSystem* audio)
        : AbstractAssetBundle(dataHolder, assetBundleHolder, assetBundlesLoader), _localization(localization),
          _audio(audio) {}

    void Init() override;
    // The clip at `path` in the bundle (as given, else with ".wav" or ".ogg"); empty without one.
    engine::AudioClip LoadAudioClip(std::string_view path) const;

protected:
    void AssetBundlesDataUpdatedHandler() override;

private:
    void LoadBundle(const std::string& languageCode);

    core::ILocalizationController& _localization;
    engine::AudioSystem* _audio; // none where nothing plays: no clip is made
};

} // namespace krt::assetbundles
