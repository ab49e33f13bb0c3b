/*
 * Takes in remote documents, stamps them with both clocks and publishes them as shared read-only
 * records. Each setter swaps the held pointer first and raises its event last, so a handler that
 * reads the holder finds the new record.
 */
#include "krt/data/KrtDataHolder.h"

#include "engine/device/BootClock.h"
#include "krt/data/Utils.h"

namespace krt {

KrtDataHolder::Clocks KrtDataHolder::SystemClocks() {
    return Clocks{[] { return data::KrtDateTime::Now(); }, [] { return engine::BootClockSeconds(); }};
}

// Takes the record by value and overwrites both stamps, so a LastUpdateTime read from JSON does
// not survive here.
template <class T> std::shared_ptr<const T> KrtDataHolder::Stamp(T record) const {
    record.LastUpdateTime = _clocks.wall();
    record.MonotonicStamp = _clocks.monotonic();
    return std::make_shared<const T>(std::move(record));
}

// Copies three pointers, not the plans, so setting one plan carries the other two over unchanged.
data::CrosspromoData KrtDataHolder::CopyOfCrosspromo() const {
    return _crosspromoData ? *_crosspromoData : data::CrosspromoData{};
}

void KrtDataHolder::SetPlatformData(data::PlatformData record) {
    _platformData = Stamp(std::move(record));
    // Uses the bundle id held at this moment: SetBundleId must come first, as a later change of id
    // does not recompute the category.
    _categoryId = Utils::GetCategoryId(_platformData->CategoriesData, _bundleId);
    OnPlatformDataUpdated.Raise();
}

void KrtDataHolder::SetAppInfoData(data::AppInfoData record) {
    _appInfoData = Stamp(std::move(record));
    OnAppInfoDataUpdated.Raise();
}

void KrtDataHolder::SetMediationData(data::MediationData record) {
    _mediationData = Stamp(std::move(record));
    OnMediationDataUpdated.Raise();
}

void KrtDataHolder::SetCrosspromoBackFillData(data::BackFillData record) {
    auto plans = CopyOfCrosspromo();
    plans.BackFillData = Stamp(std::move(record));
    _crosspromoData = std::make_shared<const data::CrosspromoData>(std::move(plans));
    OnCrosspromoBackFillDataUpdated.Raise();
}

void KrtDataHolder::SetCrosspromoFeaturedData(data::FeaturedData record) {
    auto plans = CopyOfCrosspromo();
    plans.FeaturedData = Stamp(std::move(record));
    _crosspromoData = std::make_shared<const data::CrosspromoData>(std::move(plans));
    OnCrosspromoFeaturedDataUpdated.Raise();
}

void KrtDataHolder::SetCrosspromoIconData(data::IconData record) {
    auto plans = CopyOfCrosspromo();
    plans.IconData = Stamp(std::move(record));
    _crosspromoData = std::make_shared<const data::CrosspromoData>(std::move(plans));
    OnCrosspromoIconDataUpdated.Raise();
}

void KrtDataHolder::SetAssetBundlesData(data::AssetBundlesData record) {
    _assetBundlesData = Stamp(std::move(record));
    OnAssetBundlesDataUpdated.Raise();
}

double KrtDataHolder::AgeSeconds(const data::AbstractKrtData& record) const {
    // A stamp of 100 read at 160 gives 60. A record that passed through no setter has stamp 0, so
    // its age is the clock's whole reading.
    return _clocks.monotonic() - record.MonotonicStamp;
}

} // namespace krt
