/*
 * Owns the two content kinds and answers the asset calls of core::IAssetBundleHolder from them,
 * once Initialize has made them.
 */
#pragma once
#include "core/assetbundles/IAssetBundleHolder.h"
#include "engine/Container.h"
#include "krt/assetbundles/HdGraphicsAssetBundle.h"
#include "krt/assetbundles/VoiceAssetBundle.h"

#include <memory>

namespace krt::assetbundles {

class AssetBundlesFactory;

// The downloaded content for the app: voice clips by language and, on a 2x device, the 2x atlases.
class AssetBundlesHolder final : public core::IAssetBundleHolder, public engine::IInitializable {
public:
    explicit AssetBundlesHolder(AssetBundlesFactory& assetBundlesFactory) : _assetBundlesFactory(assetBundlesFactory) {}

    void Initialize() override;
    engine::AudioClip LoadAudioClip(std::string_view path) override;
    engine::SpriteAtlasPtr LoadSpriteAtlas(std::string_view atlasName) override;
    // Drops the line: AssetBundleCache::Log has already written it to the engine log.
    void Log(std::string_view) override {}

    // Null until Initialize; the holder keeps ownership, so the pointer must not outlive it.
    VoiceAssetBundle* Voice() const { return _voiceAssetBundle.get(); }
    HdGraphicsAssetBundle* HdGraphics() const { return _hdGraphicsAssetBundle.get(); }

private:
    // Kept by reference, so the factory must outlive the holder.
    AssetBundlesFactory& _assetBundlesFactory;
    std::unique_ptr<VoiceAssetBundle> _voiceAssetBundle;
    std::unique_ptr<HdGraphicsAssetBundle> _hdGraphicsAssetBundle;
};

} // namespace krt::assetbundles
