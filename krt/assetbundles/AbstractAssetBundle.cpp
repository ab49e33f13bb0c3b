/*
 * Connects a content kind to the bundle record and swaps its current cache.
 */
#include "krt/assetbundles/AbstractAssetBundle.h"

#include "krt/data/KrtDataHolder.h"

namespace krt::assetbundles {

void AbstractAssetBundle::Init() {
    _dataHolder.OnAssetBundlesDataUpdated.Subscribe(*this, [this] { AssetBundlesDataUpdatedHandler(); });
}

std::shared_ptr<AssetBundleCache>& AbstractAssetBundle::Replace(std::string name) {
    // The old cache is unloaded even if others still share it, and before its successor exists.
    if (_currentBundleCache) _currentBundleCache->Unload(true);
    _currentBundleCache = std::make_shared<AssetBundleCache>(std::move(name), &_assetBundleHolder);
    return _currentBundleCache;
}

} // namespace krt::assetbundles
