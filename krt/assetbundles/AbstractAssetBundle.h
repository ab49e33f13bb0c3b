#pragma once
#include "engine/Trackable.h"
#include "krt/assetbundles/AssetBundleCache.h"

#include <memory>

namespace core {
class IAssetBundleHolder;
}

namespace krt {
class KrtDataHolder;
}

namespace krt::assetbundles {

class AssetBundlesLoader;

// One kind of downloaded content: it asks for its bundle again whenever the bundle record changes.
class AbstractAssetBundle : public engine::Trackable {
public:
    AbstractAssetBundle(KrtDataHolder& dataHolder, core::IAssetBundleHolder& assetBundleHolder,
                        AssetBundlesLoader& assetBundlesLoader)
        : _dataHolder(dataHolder), _assetBundleHolder(assetBundleHolder), _assetBundlesLoader(assetBundlesLoader) {}
    ~AbstractAssetBundle() override = default;

    virtual void Init();
    const std::shared_ptr<AssetBundleCache>& CurrentBundleCache() const { return _currentBundleCache; }

protected:
    virtual void AssetBundlesDataUpdatedHandler() = 0;
    // Drops the current bundle and starts `name` in its place.
    std::shared_ptr<AssetBundleCache>& Replace(std::string name);

    KrtDataHolder& _dataHolder;
    core::IAssetBundleHolder& _assetBundleHolder;
    AssetBundlesLoader& _assetBundlesLoader;
    std::shared_ptr<AssetBundleCache> _currentBundleCache;
};

} // namespace krt::assetbundles
