#pragma once
#include "krt/assetbundles/HdGraphicsAssetBundle.h"
#include "krt/assetbundles/VoiceAssetBundle.h"

#include <memory>

namespace engine {
class Container;
}

namespace krt::assetbundles {

// Makes the two content kinds with what the container holds.
class AssetBundlesFactory {
public:
    explicit AssetBundlesFactory(engine::Container& container) : _container(container) {}

    std::unique_ptr<VoiceAssetBundle> CreateVoiceAssetBundle(core::IAssetBundleHolder& holder);
    std::unique_ptr<HdGraphicsAssetBundle> CreateHdGraphicsAssetBundle(core::IAssetBundleHolder& holder);

private:
    engine::Container& _container;
};

} // namespace krt::assetbundles
