/*
 * Finds an atlas in two steps: a small data resource gives the path of an atlas document, and the
 * sprite library loads that document. A request for x1 looks only in the app, while one for x2
 * tries the app's x2 data, then the asset bundle, then the app's x1 data. A null result means that
 * no source tried had the atlas.
 */
#include "core/graphics/PlatformsAtlasesHolder.h"

#include "core/assetbundles/IAssetBundleHolder.h"
#include "core/debug/IDebugService.h"
#include "core/files/FileManager.h"
#include "core/graphics/PlatformsAtlasData.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"

namespace core {

std::unique_ptr<PlatformsAtlasesHolder> PlatformsAtlasesHolder::Create(engine::Container& container) {
    auto* render = container.TryResolve<engine::RenderSystem>();
    // Any of the three may be null. Without a renderer LoadFromApp gives nothing, yet an asset
    // bundle can still supply an x2 atlas.
    return std::make_unique<PlatformsAtlasesHolder>(render ? &render->Sprites() : nullptr,
                                                    container.TryResolve<IDebugService>(),
                                                    container.TryResolve<IAssetBundleHolder>());
}

// "Menu" and "Menu.x1" with x2 both give "GraphicPlatforms/AtlasesData/Menu.x2", since
// GetAtlasName replaces a platform suffix.
std::string PlatformsAtlasesHolder::DataResourcePath(std::string_view atlasName, GraphicPlatform platform) {
    return std::string(GraphicPlatformUtils::GraphicPlatformsFolderName) + "/" +
           std::string(GraphicPlatformUtils::AtlasesDataFolderName) + "/" +
           GraphicPlatformUtils::GetAtlasName(atlasName, platform);
}

void PlatformsAtlasesHolder::Log(const std::string& line) const {
    if (_debugService) _debugService->Log(line);
    else engine::LogInfo("GraphicPlatform", line);
}

engine::SpriteAtlasPtr PlatformsAtlasesHolder::GetSpriteAtlas(GraphicPlatform platform, std::string_view atlasName) {
    return platform == GraphicPlatform::x1 ? LoadFromApp(GraphicPlatform::x1, atlasName)
                                           : LoadFromAssetBundle(GraphicPlatform::x2, atlasName);
}

// Used when there is no bundle holder to ask. The line is logged before the x1 load, so it appears
// even if that load returns null.
engine::SpriteAtlasPtr PlatformsAtlasesHolder::FallBackToX1(std::string_view atlasName) {
    Log("No 2x atlas \"" + std::string(atlasName) + "\"; the 1x one is used");
    return LoadFromApp(GraphicPlatform::x1, atlasName);
}

engine::SpriteAtlasPtr PlatformsAtlasesHolder::LoadFromAssetBundle(GraphicPlatform platform,
                                                                   std::string_view atlasName) {
    // The app's own x2 atlas wins; the bundle is asked only when its data is missing, names no
    // atlas or does not load.
    if (auto atlas = LoadFromApp(GraphicPlatform::x2, atlasName)) return atlas;
    if (!_assetBundleHolder) return FallBackToX1(atlasName);
    const std::string name = GraphicPlatformUtils::GetAtlasName(atlasName, platform);
    if (auto atlas = _assetBundleHolder->LoadSpriteAtlas(name)) {
        Log("Success load atlas: \"" + name + "\" from AssetBundle");
        return atlas;
    }
    Log("Fail load atlas: \"" + name + "\" from AssetBundle");
    // The last resort may also be null, in which case the controller leaves the renderer's request
    // unanswered.
    return LoadFromApp(GraphicPlatform::x1, atlasName);
}

engine::SpriteAtlasPtr PlatformsAtlasesHolder::LoadFromApp(GraphicPlatform platform, std::string_view atlasName) {
    const std::string path = DataResourcePath(atlasName, platform);
    // The name ends in ".x1" or ".x2", which the resource lookup would cut as an extension: the
    // ".json" given here is cut instead.
    const auto data = utils::FileManager::LoadFromResources<PlatformsAtlasData>(path + ".json");
    if (!data.Ok() || !data.value) return nullptr; // a missing or damaged resource is logged where it was read
    if (data.value->SpriteAtlas().empty()) {
        Log("The atlas data \"" + path + "\" names no atlas");
        return nullptr;
    }
    // Tested after the data, so an entry that names no atlas is logged even without a sprite
    // library.
    if (!_sprites) return nullptr;
    // The atlas is loaded under the name as requested, with no platform suffix added; the
    // resolution goes separately as "2x" or "1x".
    auto atlas = _sprites->LoadAtlasDocument(atlasName, data.value->SpriteAtlas(),
                                             platform == GraphicPlatform::x2 ? "2x" : "1x");
    // Without a bundle holder, a successful load from the app is not logged.
    if (atlas && _assetBundleHolder)
        Log("Success load atlas: \"" + GraphicPlatformUtils::GetAtlasName(atlasName, platform) + "\" from app");
    return atlas;
}

} // namespace core
