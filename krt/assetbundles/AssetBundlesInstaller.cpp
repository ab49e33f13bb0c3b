/*
 * Registers the factory, the holder and the loader with the container, each as a single instance
 * made by a lambda.
 */
#include "krt/assetbundles/AssetBundlesInstaller.h"

#include "engine/Container.h"
#include "krt/assetbundles/AssetBundlesFactory.h"
#include "krt/assetbundles/AssetBundlesHolder.h"
#include "krt/assetbundles/AssetBundlesLoader.h"

namespace krt::assetbundles {

void AssetBundlesInstaller::Install(engine::Container& container) {
    container.Bind<AssetBundlesFactory>()
        .FromFactory([](engine::Container& c) { return std::make_unique<AssetBundlesFactory>(c); })
        .AsSingle();
    // Bound under both interfaces as well as its own type, so code that knows only
    // core::IAssetBundleHolder reaches the same object as code that asks for the class.
    container.BindInterfacesAndSelfTo<AssetBundlesHolder, core::IAssetBundleHolder, engine::IInitializable>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<AssetBundlesHolder>(c.Resolve<AssetBundlesFactory>());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<AssetBundlesLoader, engine::IInitializable>()
        .FromFactory([](engine::Container& c) { return AssetBundlesLoader::Create(c); })
        .AsSingle();
}

} // namespace krt::assetbundles
