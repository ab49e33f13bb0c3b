#pragma once
#include "krt/loader/RuntimeLoaders.h"

#include <memory>
#include <string>

namespace krt::loader {

// Makes one loader per download; the caller starts it with Load() and may drop its pointer at once.
class KrtLoadersFactory {
public:
    explicit KrtLoadersFactory(KrtWebLoader& webLoader) : _webLoader(webLoader) {}

    template <class T> using Callback = typename AbstractRuntimeLoader<T>::Callback;

    std::shared_ptr<PlatformDataRuntimeLoader> CreatePlatformDataRuntimeLoader(Platform platform,
                                                                               Callback<data::PlatformData> callback) {
        return std::make_shared<PlatformDataRuntimeLoader>(_webLoader, platform, std::move(callback));
    }
    std::shared_ptr<AppInfoRuntimeLoader> CreateAppInfoRuntimeLoader(Platform platform,
                                                                     Callback<data::AppInfoData> callback,
                                                                     std::string categoryId, std::string bundleId) {
        return std::make_shared<AppInfoRuntimeLoader>(_webLoader, platform, std::move(callback), std::move(categoryId),
                                                      std::move(bundleId));
    }
    std::shared_ptr<MediationDataRuntimeLoader> CreateMediationDataRuntimeLoader(
        Platform platform, Callback<data::MediationData> callback, std::string categoryId, std::string bundleId) {
        return std::make_shared<MediationDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                            std::move(categoryId), std::move(bundleId));
    }
    std::shared_ptr<AssetBundlesDataRuntimeLoader> CreateAssetBundlesDataRuntimeLoader(
        Platform platform, Callback<data::AssetBundlesData> callback, std::string categoryId, std::string bundleId) {
        return std::make_shared<AssetBundlesDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                               std::move(categoryId), std::move(bundleId));
    }
    std::shared_ptr<BackFillDataRuntimeLoader> CreateBackFillDataRuntimeLoader(Platform platform,
                                                                               Callback<data::BackFillData> callback,
                                                                               std::string categoryId) {
        return std::make_shared<BackFillDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                           std::move(categoryId));
    }
    std::shared_ptr<FeaturedDataRuntimeLoader> CreateFeaturedDataRuntimeLoader(Platform platform,
                                                                               Callback<data::FeaturedData> callback,
                                                                               std::string categoryId) {
        return std::make_shared<FeaturedDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                           std::move(categoryId));
    }
    std::shared_ptr<IconDataRuntimeLoader> CreateIconDataRuntimeLoader(Platform platform,
                                                                       Callback<data::IconData> callback,
                                                                       std::string categoryId) {
        return std::make_shared<IconDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                       std::move(categoryId));
    }
    std::shared_ptr<CrosspromoAppInfoDataRuntimeLoader> CreateCrosspromoAppInfoDataRuntimeLoader(
        Platform platform, Callback<data::AppInfoData> callback, std::string categoryId, std::string bundleId,
        CrosspromoAppInfoDataRuntimeLoader::FailedCallback failedCallback) {
        return std::make_shared<CrosspromoAppInfoDataRuntimeLoader>(_webLoader, platform, std::move(callback),
                                                                    std::move(categoryId), std::move(bundleId),
                                                                    std::move(failedCallback));
    }

private:
    KrtWebLoader& _webLoader; // an application service: outlives the factory
};

} // namespace krt::loader
