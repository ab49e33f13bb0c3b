/*
 * Ties each kind of document to its record type and its load path, as thin classes over
 * AbstractRuntimeLoader. PathRuntimeLoader answers the base's questions (name, address, packed
 * path, cache path) by asking its path object, and the concrete loaders mostly just choose the
 * template arguments and the matching LoadPaths instance. The loader for a promoted app goes
 * further: it replaces the cache path, refuses a document of another app and reports a failure
 * through a second callback.
 */
#pragma once
#include "krt/data/AppInfoData.h"
#include "krt/data/AssetBundlesData.h"
#include "krt/data/BackFillData.h"
#include "krt/data/FeaturedData.h"
#include "krt/data/IconData.h"
#include "krt/data/MediationData.h"
#include "krt/data/PlatformData.h"
#include "krt/loader/AbstractRuntimeLoader.h"
#include "krt/loader/LoadPaths.h"

#include <string>

namespace krt::loader {

// A document of the running app or of its category, at the paths of one shared load path. Each loader
// keeps the platform and ids it was made with.
template <class T, class Path> class PathRuntimeLoader : public AbstractRuntimeLoader<T> {
public:
    // The ids default to empty because not each kind of path uses them. `path` is kept by
    // reference and must outlive the loader, as the static LoadPaths objects do.
    PathRuntimeLoader(KrtWebLoader& web, Platform platform, typename AbstractRuntimeLoader<T>::Callback callback,
                      const Path& path, std::string categoryId = {}, std::string bundleId = {})
        : AbstractRuntimeLoader<T>(web, platform, std::move(callback)), _path(path),
          _categoryId(std::move(categoryId)), _bundleId(std::move(bundleId)) {}

protected:
    std::string Name() const override { return std::string(_path.FileName()); }
    std::optional<std::string> Url() const override {
        // GetUrl takes different arguments in each path family, so the choice is made at compile
        // time; with a plain `if` the other branches would not compile. Testing for the base class
        // sends the mediation and asset bundle paths into this first branch.
        if constexpr (std::is_base_of_v<AppInfoLoadPath, Path>)
            return _path.GetUrl(this->_platform, _categoryId, _bundleId);
        else if constexpr (std::is_base_of_v<AbstractCrosspromoLoadPath, Path>)
            return _path.GetUrl(this->_platform, _categoryId);
        else
            return _path.GetUrl(this->_platform);
    }
    // Asks for the path without its extension.
    std::string ResourcesPath() const override { return _path.GetResourcesPath(this->_platform, false); }
    // This path holds neither platform nor ids, so loaders of the same document for different apps
    // would share one cache file.
    std::optional<std::string> CachePath() const override { return _path.GetCachePath(); }

    // Typed as the concrete path class because GetUrl is not virtual.
    const Path& _path;
    std::string _categoryId;
    std::string _bundleId;
};

class PlatformDataRuntimeLoader final : public PathRuntimeLoader<data::PlatformData, PlatformDataLoadPath> {
public:
    // Callback and PathRuntimeLoader are names inherited from the base, with their template
    // arguments already fixed.
    PlatformDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::PlatformDataLoadPath) {}
};

class AppInfoRuntimeLoader final : public PathRuntimeLoader<data::AppInfoData, AppInfoLoadPath> {
public:
    // Both ids are strings, so swapping them would compile and ask for a wrong address: the
    // category comes first, then the bundle.
    AppInfoRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId,
                         std::string bundleId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::AppInfoLoadPath, std::move(categoryId),
                            std::move(bundleId)) {}
};

// Shares the AppInfo address layout and differs in the file name:
// {P}/{C}/AppsInfo/{B}/MediationData.json.
class MediationDataRuntimeLoader final : public PathRuntimeLoader<data::MediationData, MediationDataLoadPath> {
public:
    MediationDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId,
                               std::string bundleId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::MediationDataLoadPath,
                            std::move(categoryId), std::move(bundleId)) {}
};

// Loads the document about the bundles, not their bytes, which go through
// KrtWebLoader::LoadAssetBundle. On the server it lies under Resources/AssetBundles, while its
// cached copy is simply KRT/AssetBundlesData.dat.
class AssetBundlesDataRuntimeLoader final
    : public PathRuntimeLoader<data::AssetBundlesData, AssetBundlesDataLoadPath> {
public:
    AssetBundlesDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId,
                                  std::string bundleId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::AssetBundlesDataLoadPath,
                            std::move(categoryId), std::move(bundleId)) {}
};

class BackFillDataRuntimeLoader final : public PathRuntimeLoader<data::BackFillData, CrosspromoBackFillLoadPath> {
public:
    // Takes no bundle id: the document belongs to a category, and the crosspromo branch of Url
    // never reads the empty _bundleId.
    BackFillDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::CrosspromoBackFillLoadPath,
                            std::move(categoryId)) {}
};

// Same address layout as the back-fill loader; the file name and the record type tell them apart.
class FeaturedDataRuntimeLoader final : public PathRuntimeLoader<data::FeaturedData, CrosspromoFeaturedLoadPath> {
public:
    FeaturedDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::CrosspromoFeaturedLoadPath,
                            std::move(categoryId)) {}
};

// Loads the icon document; the icon images have their own paths, built by
// LoadPaths::GetCrosspromoIconUrl.
class IconDataRuntimeLoader final : public PathRuntimeLoader<data::IconData, CrosspromoIconLoadPath> {
public:
    IconDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::CrosspromoIconLoadPath,
                            std::move(categoryId)) {}
};

// A promoted app's document: cached under its own bundle id, never packed. When neither the server nor
// the cache gives it, the failed callback runs (with the bundle id) right before the answer of nothing.
// A document that describes another app is not received, so it is never kept under this app's name.
class CrosspromoAppInfoDataRuntimeLoader final : public PathRuntimeLoader<data::AppInfoData, AppInfoLoadPath> {
public:
    using FailedCallback = std::function<void(const std::string& bundleId)>;

    // Uses the same path object as AppInfoRuntimeLoader, so the address differs by the ids alone.
    CrosspromoAppInfoDataRuntimeLoader(KrtWebLoader& web, Platform platform, Callback callback, std::string categoryId,
                                       std::string bundleId, FailedCallback failed)
        : PathRuntimeLoader(web, platform, std::move(callback), LoadPaths::AppInfoLoadPath, std::move(categoryId),
                            std::move(bundleId)),
          _failedCallback(std::move(failed)) {}

protected:
    // The file name is "AppInfo" for each app, so the bundle id is added to tell them apart.
    std::string Name() const override { return "AppInfo of " + _bundleId; }
    // The inherited path would point at the running app's packed AppInfo, which is the wrong
    // document for a promoted app.
    std::string ResourcesPath() const override { return {}; }
    std::optional<std::string> CachePath() const override {
        // Gives none when the bundle id is not a safe segment.
        return LoadPaths::GetCrosspromoAppInfoCachePath(_bundleId);
    }
    bool Accept(const data::AppInfoData& record, std::string& why) const override {
        // A record without CommonInfo is refused too, since it cannot show which app it describes.
        // The ids must match exactly.
        if (record.CommonInfo && record.CommonInfo->BundleId == _bundleId) return true;
        why = "a document of another app";
        return false;
    }
    std::optional<data::AppInfoData> LoadPrecachedData(std::string& why) override {
        // Appends, so the reasons gathered before this step stay in the text.
        why += ", no packed copy";
        // Runs while the loader is still at work, so the callback must not destroy it. The id is
        // passed by reference to _bundleId; a callback that keeps it longer than the loader lives
        // needs a copy.
        if (_failedCallback) _failedCallback(_bundleId);
        return std::nullopt;
    }

private:
    // May be empty; a failure then shows only as the answer of nothing.
    FailedCallback _failedCallback;
};

} // namespace krt::loader
