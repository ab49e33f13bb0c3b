#pragma once
#include "krt/data/KrtEnums.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace krt::loader {

// "{0}/{1}" with each "{n}" replaced by the n-th argument.
std::string FormatPath(std::string_view format, std::initializer_list<std::string_view> args);
std::string_view PlatformName(Platform platform);

// Where a document lives on the server, among the packed resources and in the app cache. An address
// takes server texts (category and bundle ids): one that is not a safe segment gives no address, with a
// "DEBUG_ADS" line, so nothing is asked and nothing is written for it.
class AbstractLoadPath {
public:
    virtual ~AbstractLoadPath() = default;

    virtual std::string_view FileName() const = 0;
    virtual std::string_view UrlFormat() const = 0;
    virtual std::string_view ResourcesPathFormat() const { return "{0}/{1}/{2}{3}"; }
    virtual std::string_view CachePathFormat() const { return "{0}/{1}{2}"; }

    // KRT/{P}/{name}, with ".json" when asked.
    virtual std::string GetResourcesPath(Platform platform, bool withExtension) const;
    // KRT/{name}.dat
    virtual std::string GetCachePath() const;
    static std::string_view GetExtension(bool withExtension);

protected:
    // The per-app address form: {P}/{C}/AppsInfo/{B}/..., checked.
    std::optional<std::string> AppUrl(Platform platform, std::string_view categoryId, std::string_view bundleId) const;
};

class PlatformDataLoadPath final : public AbstractLoadPath {
public:
    std::string_view FileName() const override { return "PlatformData"; }
    std::string_view UrlFormat() const override { return "{0}/{1}{2}"; }
    std::string GetUrl(Platform platform) const;
};

class AppInfoLoadPath : public AbstractLoadPath {
public:
    std::string_view FileName() const override { return "AppInfo"; }
    std::string_view UrlFormat() const override { return "{0}/{1}/AppsInfo/{2}/{3}{4}"; }
    std::optional<std::string> GetUrl(Platform platform, std::string_view categoryId, std::string_view bundleId) const {
        return AppUrl(platform, categoryId, bundleId);
    }
};

class MediationDataLoadPath final : public AppInfoLoadPath {
public:
    std::string_view FileName() const override { return "MediationData"; }
};

class AssetBundlesDataLoadPath final : public AppInfoLoadPath {
public:
    std::string_view FileName() const override { return "AssetBundlesData"; }
    std::string_view UrlFormat() const override { return "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/{3}{4}"; }
};

// The built-in back-fill app's document: a packed copy only.
class BackFillPreCacheAppInfoLoadPath final : public AppInfoLoadPath {
public:
    std::string_view ResourcesPathFormat() const override { return "{0}/{1}/{2}/{3}/Main{4}{5}"; }
    std::string GetResourcesPath(Platform platform, bool withExtension) const override;
};

class AbstractCrosspromoLoadPath : public AbstractLoadPath {
public:
    std::string_view UrlFormat() const override { return "{0}/{1}/{2}/{3}{4}"; }
    std::string_view ResourcesPathFormat() const override { return "{0}/{1}/{2}/{3}{4}"; }
    std::string_view CachePathFormat() const override { return "{0}/{1}/{2}{3}"; }
    std::string GetResourcesPath(Platform platform, bool withExtension) const override;
    std::string GetCachePath() const override;
    // {P}/{C}/Crosspromo/{name}.json
    std::optional<std::string> GetUrl(Platform platform, std::string_view categoryId) const;
};

class CrosspromoBackFillLoadPath final : public AbstractCrosspromoLoadPath {
public:
    std::string_view FileName() const override { return "CrosspromoBackFill"; }
};
class CrosspromoFeaturedLoadPath final : public AbstractCrosspromoLoadPath {
public:
    std::string_view FileName() const override { return "CrosspromoFeatured"; }
};
class CrosspromoIconLoadPath final : public AbstractCrosspromoLoadPath {
public:
    std::string_view FileName() const override { return "CrosspromoIcon"; }
};

// One shared instance of each path, and the builders of the promoted apps' files.
class LoadPaths {
public:
    static const ::krt::loader::PlatformDataLoadPath PlatformDataLoadPath;
    static const ::krt::loader::AppInfoLoadPath AppInfoLoadPath;
    static const ::krt::loader::MediationDataLoadPath MediationDataLoadPath;
    static const ::krt::loader::AssetBundlesDataLoadPath AssetBundlesDataLoadPath;
    static const ::krt::loader::CrosspromoBackFillLoadPath CrosspromoBackFillLoadPath;
    static const ::krt::loader::CrosspromoFeaturedLoadPath CrosspromoFeaturedLoadPath;
    static const ::krt::loader::CrosspromoIconLoadPath CrosspromoIconLoadPath;
    static const ::krt::loader::BackFillPreCacheAppInfoLoadPath BackFillPreCacheAppInfoLoadPath;

    // KRT/Crosspromo/{B}/AppInfo.dat
    static std::optional<std::string> GetCrosspromoAppInfoCachePath(std::string_view bundleId);
    // {P}/{C}/AppsInfo/{B}/Resources/{T}/{T}_{L}{ext}
    static std::optional<std::string> GetCrosspromoResourceUrl(Platform platform, std::string_view categoryId,
                                                               std::string_view bundleId, AdType adType,
                                                               std::string_view languageCode,
                                                               std::string_view extension);
    // KRT/Crosspromo/{B}/{L}/{T}.png and .mp4
    static std::optional<std::string> GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType,
                                                                  std::string_view languageCode);
    static std::optional<std::string> GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType,
                                                                  std::string_view languageCode);
    // KRT/{P}/Crosspromo/BackFillPreCache/{T}{ext}
    static std::string GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension);
    // {P}/{C}/AppsInfo/{B}/Resources/IconSmall.png for Small, IconBig.png for every other type
    static std::optional<std::string> GetCrosspromoIconUrl(Platform platform, std::string_view categoryId,
                                                           std::string_view bundleId, CrosspromoIconType iconType);
    // KRT/Crosspromo/{B}/Icon_Small.png or Icon_Big.png (WinPopup shares the big one)
    static std::optional<std::string> GetCrosspromoIconCachePath(std::string_view bundleId,
                                                                 CrosspromoIconType iconType);

    // True when every text is a safe segment; otherwise one "DEBUG_ADS" line naming the first that is not.
    static bool CheckSegments(std::string_view what, std::initializer_list<std::pair<std::string_view, std::string_view>> parts);
};

} // namespace krt::loader
