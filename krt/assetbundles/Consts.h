/*
 * Gathers the names and path templates from which the bundle code builds addresses, entry names
 * and kept paths.
 */
#pragma once
#include <string_view>

namespace krt::assetbundles {

// In the templates, {0} is the first item of the list given to loader::FormatPath, so a changed
// template needs the lists in AssetBundlesLoader changed in the same order.
struct Consts {
    static constexpr std::string_view AssetBundles = "AssetBundles";
    static constexpr std::string_view AssetBundlesData = "AssetBundlesData";
    static constexpr std::string_view Content = "Content";
    static constexpr std::string_view Voice = "Voice";
    static constexpr std::string_view GraphicPlatforms = "GraphicPlatforms";
    static constexpr std::string_view Manifest = ".manifest";
    // Names the 2x cache, in its log lines and texture keys; the download address uses the
    // record's name.
    static constexpr std::string_view HdGraphics = "hd-graphics";
    static constexpr std::string_view HdGraphicsAssetBundlesDictionary = "HdGraphicsAssetBundlesDictionary";
    // Platform, category, app identifier, "voice", bundle name.
    static constexpr std::string_view VoiceBundleUrlFormat = "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/{3}/{4}";
    // Platform, category, app identifier, "{name}_{version}".
    static constexpr std::string_view HdGraphicsBundleUrlFormat =
        "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/graphics/{3}";
    // Kept bundles: KRT/Bundles/{Name}/{Hash} in the app cache.
    static constexpr std::string_view KeptFolder = "KRT/Bundles";
};

} // namespace krt::assetbundles
