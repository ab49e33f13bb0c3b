#pragma once
#include "engine/render/SpriteAtlas.h"
#include "krt/assetbundles/AbstractAssetBundle.h"

#include <string_view>

namespace core {
class GraphicPlatformController;
}
namespace engine {
class TextureCache;
}

namespace krt::assetbundles {

// The 2x atlases, from the "hd-graphics" bundle, asked for only on a 2x device.
//
// The atlas Menu.x2 is the entry "Assets/AssetBundles/Content/GraphicPlatforms/Menu.x2.asset": the atlas data
// ({"_spriteAtlas": "Atlases/Menu"}) naming the atlas document entry ("Atlases/Menu.json") whose pictures
// are entries beside it. Everything is read from the bundle in memory.
class HdGraphicsAssetBundle final : public AbstractAssetBundle {
public:
    HdGraphicsAssetBundle(KrtDataHolder& dataHolder, core::IAssetBundleHolder& assetBundleHolder,
                          AssetBundlesLoader& assetBundlesLoader, core::GraphicPlatformController& graphicPlatform,
                          engine::TextureCache* textures)
        : AbstractAssetBundle(dataHolder, assetBundleHolder, assetBundlesLoader), _graphicPlatform(graphicPlatform),
          _textures(textures) {}

    // Null without the bundle, the entry or a renderer's texture cache.
    engine::SpriteAtlasPtr LoadSpriteAtlas(std::string_view atlasName) const;
    static std::string AtlasDataEntry(std::string_view atlasName);

protected:
    void AssetBundlesDataUpdatedHandler() override;

private:
    core::GraphicPlatformController& _graphicPlatform;
    engine::TextureCache* _textures;
};

} // namespace krt::assetbundles
