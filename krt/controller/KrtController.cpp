/*
 * Loads the app's remote records as a chain and renews old ones when the app returns from a pause.
 * Initialize asks for the platform data; once that yields a category id, the app info and the
 * content bundle records are requested, and the first app info to arrive starts the mediation,
 * back-fill, featured and icon loads. Results are stored in KrtDataHolder, and an empty result
 * leaves the stored record as it was. Setup must come before Initialize, which uses the pointers
 * it sets.
 */
#include "krt/controller/KrtController.h"

#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/Log.h"
#include "engine/device/DeviceServices.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/data/Utils.h"
#include "krt/loader/KrtLoadersFactory.h"

namespace krt {

KrtController& KrtController::Create(engine::Container& container, engine::GameObject& object) {
    auto& controller = object.AddComponent<KrtController>();
    // The component is added without arguments, so Setup supplies what it needs. Only pointers are
    // kept: the resolved objects must outlive the controller.
    controller.Setup(container.Resolve<KrtDataHolder>(), container.Resolve<loader::KrtLoadersFactory>(),
                     container.Resolve<engine::DeviceServices>(), engine::DeviceServices::IsDebugBuild());
    return controller;
}

void KrtController::Setup(KrtDataHolder& holder, loader::KrtLoadersFactory& factory,
                          const engine::DeviceServices& device, bool debugBuild) {
    _krtDataHolder = &holder;
    _krtLoadersFactory = &factory;
    _device = &device;
    // The age in seconds at which NeedToRefresh calls a record old.
    _configsRefreshTimeInSeconds = debugBuild ? DebugRefreshSeconds : ReleaseRefreshSeconds;
}

void KrtController::Initialize() {
    auto& holder = *_krtDataHolder;
    holder.SetBundleId(Utils::GetBundleId(*_device));
    // Any platform other than IPhonePlayer counts as Android. This must be set before the loader
    // below is made from it.
    holder.SetPlatform(_device->Platform() == engine::RuntimePlatform::IPhonePlayer ? Platform::iOS
                                                                                    : Platform::Android);
    // The lambda holds a bare `this`, so it is wrapped by Guarded with the component as owner, as
    // are the other load callbacks here.
    _krtLoadersFactory
        ->CreatePlatformDataRuntimeLoader(holder.Platform(),
                                          engine::Guarded<void(std::optional<data::PlatformData>)>(
                                              *this, [this](auto record) { OnPlatformData(std::move(record)); }))
        ->Load();
}

void KrtController::OnPlatformData(std::optional<data::PlatformData> record) {
    // Without platform data the chain ends here: a return from pause does not ask for it again.
    if (!record) return;
    auto& holder = *_krtDataHolder;
    holder.SetPlatformData(std::move(*record));
    // Tested after the new record is stored, since the loads below need a category for their
    // requests.
    if (holder.CategoryId().empty()) {
        engine::LogInfo(AdvertismentConsts::LogTag,
                        "KrtController: " + holder.BundleId() + " is in no category of the catalogue");
        return;
    }
    // App info and bundle records are requested side by side; neither waits for the other's
    // result.
    LoadAppInfo();
    _krtLoadersFactory
        ->CreateAssetBundlesDataRuntimeLoader(
            holder.Platform(),
            engine::Guarded<void(std::optional<data::AssetBundlesData>)>(
                *this,
                [this](auto bundles) {
                    if (bundles) _krtDataHolder->SetAssetBundlesData(std::move(*bundles));
                }),
            holder.CategoryId(), holder.BundleId())
        ->Load();
}

// Serves both the first load and the refresh after a pause; both end in OnAppInfoData.
void KrtController::LoadAppInfo() {
    auto& holder = *_krtDataHolder;
    _krtLoadersFactory
        ->CreateAppInfoRuntimeLoader(holder.Platform(),
                                     engine::Guarded<void(std::optional<data::AppInfoData>)>(
                                         *this,
                                         [this](auto record) { OnAppInfoData(std::move(record)); }),
                                     holder.CategoryId(), holder.BundleId())
        ->Load();
}

void KrtController::OnAppInfoData(std::optional<data::AppInfoData> record) {
    // The started flag is untouched here, so a later load that succeeds can still start the app
    // documents.
    if (!record) return;
    _krtDataHolder->SetAppInfoData(std::move(*record));
    // A refreshed document only replaces the old one, unless it is the first that came at all: then the
    // chain it stopped goes on, once.
    if (_appDocumentsStarted) return;
    StartAppDocuments();
}

void KrtController::StartAppDocuments() {
    // Set before the requests go out, so a second app info that arrives while they are pending
    // does not start them again.
    _appDocumentsStarted = true;
    auto& holder = *_krtDataHolder;
    _krtLoadersFactory
        ->CreateMediationDataRuntimeLoader(holder.Platform(),
                                           engine::Guarded<void(std::optional<data::MediationData>)>(
                                               *this,
                                               [this](auto record) {
                                                   // Mediation data is requested only in this chain; a
                                                   // return from pause renews the app info and the
                                                   // three crosspromo records, not this one.
                                                   if (record) _krtDataHolder->SetMediationData(std::move(*record));
                                               }),
                                           holder.CategoryId(), holder.BundleId())
        ->Load();
    LoadBackFill();
    LoadFeatured();
    LoadIcon();
}

// Requested by platform and category alone, without the bundle id, like the featured and icon
// records. OnApplicationPause calls it again when the stored record is old.
void KrtController::LoadBackFill() {
    _krtLoadersFactory
        ->CreateBackFillDataRuntimeLoader(_krtDataHolder->Platform(),
                                          engine::Guarded<void(std::optional<data::BackFillData>)>(
                                              *this,
                                              [this](auto record) {
                                                  if (record) _krtDataHolder->SetCrosspromoBackFillData(std::move(*record));
                                              }),
                                          _krtDataHolder->CategoryId())
        ->Load();
}

void KrtController::LoadFeatured() {
    _krtLoadersFactory
        ->CreateFeaturedDataRuntimeLoader(_krtDataHolder->Platform(),
                                          engine::Guarded<void(std::optional<data::FeaturedData>)>(
                                              *this,
                                              [this](auto record) {
                                                  if (record) _krtDataHolder->SetCrosspromoFeaturedData(std::move(*record));
                                              }),
                                          _krtDataHolder->CategoryId())
        ->Load();
}

void KrtController::LoadIcon() {
    _krtLoadersFactory
        ->CreateIconDataRuntimeLoader(_krtDataHolder->Platform(),
                                      engine::Guarded<void(std::optional<data::IconData>)>(
                                          *this,
                                          [this](auto record) {
                                              if (record) _krtDataHolder->SetCrosspromoIconData(std::move(*record));
                                          }),
                                      _krtDataHolder->CategoryId())
        ->Load();
}

// False for a null record, so one that never came is not treated as old. The limit itself counts
// as old: if it were 60 seconds, an age of 59 would keep the record and 60 would renew it.
bool KrtController::NeedToRefresh(const data::AbstractKrtData* record) const {
    return record && _krtDataHolder->AgeSeconds(*record) >= _configsRefreshTimeInSeconds;
}

void KrtController::OnApplicationPause(bool paused) {
    if (paused) {
        // Set at each pause and not cleared here, so once the app has paused, every later return
        // checks the ages.
        _refreshEnabled = true;
        return;
    }
    // Ignores a resume that comes before the flag is set or before Setup has supplied the holder.
    if (!_refreshEnabled || !_krtDataHolder) return;
    auto& holder = *_krtDataHolder;
    // If no app info was stored before, the one fetched now also starts the app documents, through
    // OnAppInfoData.
    const auto info = holder.AppInfoData();
    // An app document that never came is fetched again once the category is known.
    if (info ? NeedToRefresh(info.get()) : !holder.CategoryId().empty()) LoadAppInfo();
    // Each crosspromo record is judged by its own age, so an old icon record is reloaded without
    // the other two. One that is still null is skipped.
    if (const auto plans = holder.CrosspromoData()) {
        if (NeedToRefresh(plans->BackFillData.get())) LoadBackFill();
        if (NeedToRefresh(plans->FeaturedData.get())) LoadFeatured();
        if (NeedToRefresh(plans->IconData.get())) LoadIcon();
    }
}

} // namespace krt
