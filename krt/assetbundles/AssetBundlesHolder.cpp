/*
 * Creates the voice and 2x contents through the factory, whose two methods are defined here as
 * well, and forwards clip and atlas requests to them. Until Initialize has run both pointers are
 * null, and requests get an empty clip or a null atlas.
 */
#include "krt/assetbundles/AssetBundlesHolder.h"

#include "core/graphics/GraphicPlatformController.h"
#include "core/localization/ILocalizationController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "krt/assetbundles/AssetBundlesFactory.h"
#include "krt/assetbundles/AssetBundlesLoader.h"
#include "krt/data/KrtDataHolder.h"

namespace krt::assetbundles {

std::unique_ptr<VoiceAssetBundle> AssetBundlesFactory::CreateVoiceAssetBundle(core::IAssetBundleHolder& holder) {
    // Audio is the one optional part: without it the bundle is still loaded, but LoadAudioClip
    // returns an empty clip.
    return std::make_unique<VoiceAssetBundle>(_container.Resolve<KrtDataHolder>(), holder,
                                              _container.Resolve<AssetBundlesLoader>(),
                                              _container.Resolve<core::ILocalizationController>(),
                                              _container.TryResolve<engine::AudioSystem>());
}

std::unique_ptr<HdGraphicsAssetBundle>
AssetBundlesFactory::CreateHdGraphicsAssetBundle(core::IAssetBundleHolder& holder) {
    // Without a renderer the texture cache is null: the 2x bundle is still asked for, but
    // LoadSpriteAtlas gives null.
    auto* render = _container.TryResolve<engine::RenderSystem>();
    return std::make_unique<HdGraphicsAssetBundle>(_container.Resolve<KrtDataHolder>(), holder,
                                                   _container.Resolve<AssetBundlesLoader>(),
                                                   _container.Resolve<core::GraphicPlatformController>(),
                                                   render ? &render->Textures() : nullptr);
}

void AssetBundlesHolder::Initialize() {
    _voiceAssetBundle = _assetBundlesFactory.CreateVoiceAssetBundle(*this);
    // Runs once the pointer is stored, so a clip asked for during Init already reaches the new
    // object.
    _voiceAssetBundle->Init();
    _hdGraphicsAssetBundle = _assetBundlesFactory.CreateHdGraphicsAssetBundle(*this);
    _hdGraphicsAssetBundle->Init();
}

engine::AudioClip AssetBundlesHolder::LoadAudioClip(std::string_view path) {
    return _voiceAssetBundle ? _voiceAssetBundle->LoadAudioClip(path) : engine::AudioClip{};
}

engine::SpriteAtlasPtr AssetBundlesHolder::LoadSpriteAtlas(std::string_view atlasName) {
    return _hdGraphicsAssetBundle ? _hdGraphicsAssetBundle->LoadSpriteAtlas(atlasName) : nullptr;
}

} // namespace krt::assetbundles
