#pragma once

namespace engine {
class Container;
}

namespace krt::assetbundles {

// Binds the content bundles. Nothing calls it: every atlas and clip of the app comes packed with it.
struct AssetBundlesInstaller {
    static void Install(engine::Container& container);
};

} // namespace krt::assetbundles
