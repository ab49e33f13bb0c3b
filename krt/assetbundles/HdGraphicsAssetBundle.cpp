/*
 * Requests the 2x bundle and builds sprite atlases from it. LoadSpriteAtlas follows a chain inside
 * the bundle: the atlas data entry names a document, and the document names pictures, which a
 * callback fetches for FromDocument. A missing data entry or document ends the chain with a null
 * atlas.
 */
#include "krt/assetbundles/HdGraphicsAssetBundle.h"

#include "core/files/FileManager.h"
#include "core/graphics/GraphicPlatformController.h"
#include "core/graphics/PlatformsAtlasData.h"
#include "engine/Log.h"
#include "engine/render/TextureCache.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/assetbundles/AssetBundlesLoader.h"
#include "krt/assetbundles/Consts.h"

namespace krt::assetbundles {
namespace {

// Copies nothing and adds no closing NUL, so the view is good only while the bundle's bytes live.
std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "Atlases/Menu" and "menu.png" give "Atlases/menu.png": only a name to look up in the bundle's index.
std::string Beside(std::string_view document, std::string_view image) {
    // The slash is kept: in "Atlases/Menu" it is at index 7, and substr(0, 8) gives "Atlases/".
    // Without a slash the image name stands alone.
    const std::size_t slash = document.rfind('/');
    return (slash == std::string_view::npos ? std::string() : std::string(document.substr(0, slash + 1))) +
           std::string(image);
}

} // namespace

void HdGraphicsAssetBundle::AssetBundlesDataUpdatedHandler() {
    if (_graphicPlatform.CurrentGraphicPlatform() != core::GraphicPlatform::x2) return;
    _assetBundlesLoader.LoadHdGraphicsBundle(Replace(std::string(Consts::HdGraphics)));
}

std::string HdGraphicsAssetBundle::AtlasDataEntry(std::string_view atlasName) {
    return "Assets/" + std::string(Consts::AssetBundles) + "/" + std::string(Consts::Content) + "/" +
           std::string(Consts::GraphicPlatforms) + "/" + std::string(atlasName) + ".asset";
}

engine::SpriteAtlasPtr HdGraphicsAssetBundle::LoadSpriteAtlas(std::string_view atlasName) const {
    if (!_currentBundleCache || !_textures) return nullptr;
    const auto dataBytes = _currentBundleCache->LoadAsset(AtlasDataEntry(atlasName));
    if (!dataBytes) return nullptr;
    const std::string where = _currentBundleCache->Name() + ":" + AtlasDataEntry(atlasName);
    const auto data = core::utils::FileManager::ParseText<core::PlatformsAtlasData>(Text(*dataBytes), "bundle entry",
                                                                                    where, true);
    if (!data.Ok() || !data.value || data.value->SpriteAtlas().empty()) return nullptr;
    const std::string document = data.value->SpriteAtlas();
    const auto documentBytes = _currentBundleCache->LoadAsset(document + ".json");
    if (!documentBytes) {
        engine::LogWarning(AdvertismentConsts::LogTag, where + " names the missing entry " + document + ".json");
        return nullptr;
    }
    // Not null here, since LoadAsset finds entries only with a bundle. This share keeps the bytes
    // alive while the atlas is built.
    const auto bundle = _currentBundleCache->Bundle();
    // The id keeps textures of two bundles with the same name apart: with id 3, "menu.png" beside
    // "Atlases/Menu" gets the key "bundle:hd-graphics#3/Atlases/menu.png".
    const std::string prefix =
        "bundle:" + _currentBundleCache->Name() + "#" + std::to_string(bundle->Id()) + "/";
    // The callback captures locals by reference, so it may run only during this call.
    return engine::SpriteAtlas::FromDocument(
        std::string(atlasName), Text(*documentBytes), prefix + document, 200.0f,
        [&](const std::string& image) -> std::shared_ptr<engine::TextureEntry> {
            const std::string entry = Beside(document, image);
            const auto bytes = bundle->Find(entry);
            if (!bytes) return nullptr;
            // The picture's bytes are copied, so the texture cache does not depend on the bundle
            // staying in memory.
            return _textures->GetFromMemory(prefix + entry,
                                            std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->end()));
        });
}

} // namespace krt::assetbundles
