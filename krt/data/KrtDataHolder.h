#pragma once
#include "engine/Event.h"
#include "krt/data/AppInfoData.h"
#include "krt/data/AssetBundlesData.h"
#include "krt/data/CrosspromoData.h"
#include "krt/data/MediationData.h"
#include "krt/data/PlatformData.h"

#include <functional>
#include <memory>
#include <string>

namespace krt {

// The one store of the remote configuration for the run. Each setter replaces a record whole, stamps it,
// then raises its event; a record once held never changes, so a reader's pointer stays what it read.
// Main thread only.
class KrtDataHolder {
public:
    // The clocks of the stamps: the local wall clock for the cache, a monotonic one for ages.
    struct Clocks {
        std::function<data::KrtTime()> wall;
        std::function<double()> monotonic;
    };
    static Clocks SystemClocks();

    KrtDataHolder() : KrtDataHolder(SystemClocks()) {}
    explicit KrtDataHolder(Clocks clocks) : _clocks(std::move(clocks)) {}

    const std::string& BundleId() const { return _bundleId; }
    void SetBundleId(std::string id) { _bundleId = std::move(id); }
    krt::Platform Platform() const { return _platform; }
    void SetPlatform(krt::Platform platform) { _platform = platform; }
    const std::string& CategoryId() const { return _categoryId; }
    void SetCategoryId(std::string id) { _categoryId = std::move(id); }

    std::shared_ptr<const data::PlatformData> PlatformData() const { return _platformData; }
    std::shared_ptr<const data::AppInfoData> AppInfoData() const { return _appInfoData; }
    std::shared_ptr<const data::MediationData> MediationData() const { return _mediationData; }
    std::shared_ptr<const data::AssetBundlesData> AssetBundlesData() const { return _assetBundlesData; }
    // Absent until the first of its three plans is set.
    std::shared_ptr<const data::CrosspromoData> CrosspromoData() const { return _crosspromoData; }

    // Also sets CategoryId, the running app's category in the catalogue, before the event.
    void SetPlatformData(data::PlatformData record);
    void SetAppInfoData(data::AppInfoData record);
    void SetMediationData(data::MediationData record);
    void SetCrosspromoBackFillData(data::BackFillData record);
    void SetCrosspromoFeaturedData(data::FeaturedData record);
    void SetCrosspromoIconData(data::IconData record);
    void SetAssetBundlesData(data::AssetBundlesData record);

    // Seconds since `record` was taken, on the monotonic clock.
    double AgeSeconds(const data::AbstractKrtData& record) const;

    engine::Event<> OnPlatformDataUpdated;
    engine::Event<> OnAppInfoDataUpdated;
    engine::Event<> OnMediationDataUpdated;
    engine::Event<> OnCrosspromoBackFillDataUpdated;
    engine::Event<> OnCrosspromoFeaturedDataUpdated;
    engine::Event<> OnCrosspromoIconDataUpdated;
    engine::Event<> OnAssetBundlesDataUpdated;

private:
    template <class T> std::shared_ptr<const T> Stamp(T record) const;
    // The plans' container is replaced whole too, so a reader holding the old one keeps its three plans.
    data::CrosspromoData CopyOfCrosspromo() const;

    Clocks _clocks;
    std::string _bundleId;
    krt::Platform _platform = krt::Platform::Unknown;
    std::string _categoryId;
    std::shared_ptr<const data::PlatformData> _platformData;
    std::shared_ptr<const data::AppInfoData> _appInfoData;
    std::shared_ptr<const data::MediationData> _mediationData;
    std::shared_ptr<const data::AssetBundlesData> _assetBundlesData;
    std::shared_ptr<const data::CrosspromoData> _crosspromoData;
};

} // namespace krt
