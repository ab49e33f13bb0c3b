/*
 * Tracks one bundle request: Loaded stores the bundle, Unload drops it and clears the flag, and
 * from then on Loaded and Failed return before they store or log anything.
 */
#include "krt/assetbundles/AssetBundleCache.h"

#include "core/assetbundles/IAssetBundleHolder.h"
#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"

namespace krt::assetbundles {

void AssetBundleCache::Log(const std::string& line) const {
    engine::LogInfo(AdvertismentConsts::LogTag, line);
    if (_holder) _holder->Log(line);
}

void AssetBundleCache::Loaded(std::shared_ptr<const AssetBundle> bundle) {
    if (!_enabled) return;
    _assetBundle = std::move(bundle);
    Log("Bundle load success " + _name);
}

void AssetBundleCache::Failed() {
    if (!_enabled) return;
    Log("Bundle load fail " + _name);
}

void AssetBundleCache::Unload(bool) {
    _enabled = false;
    // Gives up this cache's share only: a bundle someone took through Bundle() lives until they
    // release it.
    _assetBundle.reset();
}

std::optional<std::span<const std::uint8_t>> AssetBundleCache::LoadAsset(std::string_view path) const {
    if (!_assetBundle) return std::nullopt;
    return _assetBundle->Find(path);
}

} // namespace krt::assetbundles
