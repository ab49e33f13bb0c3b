/*
 * Keeps the voice bundle in step with the language: updated bundle records and language changes
 * both lead to LoadBundle, which passes the loader a cache named by the current language code.
 */
#include "krt/assetbundles/VoiceAssetBundle.h"

#include "core/localization/ILocalizationController.h"
#include "engine/audio/AudioSystem.h"
#include "krt/assetbundles/AssetBundlesLoader.h"

namespace krt::assetbundles {

void VoiceAssetBundle::Init() {
    AbstractAssetBundle::Init();
    // The callback's argument is ignored; the code is read from the controller, just as in the
    // data handler.
    _localization.OnLocalizationChange.Subscribe(*this, [this](const std::string&) {
        LoadBundle(_localization.CurrentLanguageCode());
    });
}

void VoiceAssetBundle::AssetBundlesDataUpdatedHandler() { LoadBundle(_localization.CurrentLanguageCode()); }

void VoiceAssetBundle::LoadBundle(const std::string& languageCode) {
    _assetBundlesLoader.LoadVoiceBundle(Replace(languageCode));
}

engine::AudioClip VoiceAssetBundle::LoadAudioClip(std::string_view path) const {
    if (!_currentBundleCache || !_audio) return {};
    for (std::string_view extension : {"", ".wav", ".ogg"}) {
        const std::string name = std::string(path) + std::string(extension);
        // The first entry found settles it, whatever LoadClip makes of it.
        if (auto bytes = _currentBundleCache->LoadAsset(name))
            return _audio->LoadClip(*bytes, _currentBundleCache->Name() + ":" + name);
    }
    return {};
}

} // namespace krt::assetbundles
