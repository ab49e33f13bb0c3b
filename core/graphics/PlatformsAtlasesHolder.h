#pragma once
#include "core/graphics/GraphicPlatform.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Container;
class SpriteLibrary;
} // namespace engine

namespace core {

class IAssetBundleHolder;
class IDebugService;

// The atlases of either resolution, found through the data resources packed into the app and, when a
// bundle holder is bound, the 2x atlases of the downloaded bundles. A missing 2x atlas falls back to the
// 1x one; with neither the request stays unanswered and the sprites draw as labelled placeholders.
class PlatformsAtlasesHolder {
public:
    PlatformsAtlasesHolder(engine::SpriteLibrary* sprites, IDebugService* debug,
                           IAssetBundleHolder* assetBundleHolder = nullptr)
        : _sprites(sprites), _debugService(debug), _assetBundleHolder(assetBundleHolder) {}
    static std::unique_ptr<PlatformsAtlasesHolder> Create(engine::Container& container);

    engine::SpriteAtlasPtr GetSpriteAtlas(GraphicPlatform platform, std::string_view atlasName);
    engine::SpriteAtlasPtr LoadFromAssetBundle(GraphicPlatform platform, std::string_view atlasName);
    engine::SpriteAtlasPtr LoadFromApp(GraphicPlatform platform, std::string_view atlasName);

    // "GraphicPlatforms/AtlasesData/Menu.x2" for Menu on x2.
    static std::string DataResourcePath(std::string_view atlasName, GraphicPlatform platform);

private:
    void Log(const std::string& line) const;
    engine::SpriteAtlasPtr FallBackToX1(std::string_view atlasName);

    engine::SpriteLibrary* _sprites; // none in tests without a renderer: nothing is answered
    IDebugService* _debugService;
    IAssetBundleHolder* _assetBundleHolder;
};

} // namespace core
