/*
 * Builds the adapters, the zones over them and one holder per advert type out of the mediation
 * record. CreateAdapters has to run before the holder methods, because CreateZones drops a record
 * whose network has no live adapter in _adaptersDictionary. A holder method then gathers its zones
 * and pairs them with a time-out and the waterfall maker of the MediationController. The adapters
 * sit on engine objects that the destructor shuts down and destroys.
 */
#include "krt/mediation/MediationFactory.h"

#include "core/debug/IDebugService.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/mediation/AbstractMediationNetworkAdapter.h"
#include "krt/mediation/AdaptersData.h"
#include "krt/mediation/Consts.h"
#include "krt/mediation/MediationClasses.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationFactoryChecker.h"

namespace krt::mediation {

MediationFactory::MediationFactory(engine::Container& container, core::IDebugService& debug, KrtDataHolder& data)
    : _container(container), _debug(debug), _data(data) {}

MediationFactory::~MediationFactory() {
    for (auto& [network, adapter] : _adaptersDictionary)
        if (auto* live = adapter.Get()) {
            // Shutdown runs while the object still exists: a StandInAdapter drops its network
            // pointer there, so an Update that comes later does nothing.
            live->Shutdown();
            live->Owner().Destroy();
        }
}

void MediationFactory::CreateAdapters() {
    const auto app = _data.AppInfoData();
    // Missing app info or module statuses count as third-party adverts switched off, which leaves
    // the two crosspromo networks as the only candidates.
    const bool thirdParty = app && app->MediationModulesStatuses && app->MediationModulesStatuses->ThirdPartyAds;
    for (const auto& [network, className] : AdaptersData::AdaptersDictionary()) {
        const bool crosspromo =
            network == MediationNetwork::CrosspromoBackFill || network == MediationNetwork::CrosspromoFeatured;
        // A repeated call adds only networks that have no entry yet, so adapters already handed to
        // zones are not replaced.
        if (_adaptersDictionary.contains(network)) continue;
        // A crosspromo network passes both tests; AdMob with an app id of "x" still gets no
        // adapter while ThirdPartyAds is off.
        if (!MediationFactoryChecker::CheckAdapterStatus(_data, network) || (!crosspromo && !thirdParty)) continue;
        const auto* make = MediationClasses::FindAdapter(className);
        if (!make) continue;
        auto* world = _container.GetWorld();
        // Without a KrtController to hang the adapter under, its object is made persistent
        // instead.
        auto* parent = _container.TryResolve<KrtController>();
        const std::string name(MediationClasses::ShortName(className));
        engine::GameObject& object = parent ? world->CreateObject(name, &parent->Owner().GetTransform())
                                            : world->CreatePersistentObject(name);
        _adaptersDictionary[network] = engine::Ref<AbstractMediationNetworkAdapter>(&(*make)(_container, object));
    }
}

AbstractMediationNetworkAdapter* MediationFactory::AdapterOf(MediationNetwork network) const {
    auto it = _adaptersDictionary.find(network);
    return it == _adaptersDictionary.end() ? nullptr : it->second.Get();
}

// Keeps the order of ZonesData, which is the order a waterfall tries the zones in. Three usable
// records of which the second has no adapter give two zones, the first and the third.
AbstractMediationAds::Zones MediationFactory::CreateZones(const data::MediationAdTypeData& entry) {
    AbstractMediationAds::Zones zones;
    for (const auto& record : entry.ZonesData) {
        if (!AdapterOf(record.Network) || !MediationFactoryChecker::CheckZoneStatus(&record)) continue;
        if (auto zone = CreateAdZone(record, entry.AdType)) zones.push_back(std::move(zone));
    }
    return zones;
}

// Returns null, with a red log line, when the network has no live adapter or no zone class for
// this advert type; CreateZones leaves such a record out.
std::shared_ptr<IAdsZone> MediationFactory::CreateAdZone(const data::MediationZoneData& record, AdType type) {
    auto* adapter = AdapterOf(record.Network);
    const auto className = AdaptersData::GetZoneType(record.Network, type);
    if (!adapter || !className) {
        _debug.Log(std::string(core::utils::EnumName(record.Network)) + " not supported " +
                       std::string(core::AdTypeName(type)) + " ad type!",
                   engine::Color{1, 0, 0, 1});
        return nullptr;
    }
    return (*MediationClasses::FindZone(*className))(*adapter, record, _container);
}

std::unique_ptr<MediationBanner> MediationFactory::CreateMediationBanner(const data::MediationAdTypeData& entry) {
    // Looked up per call instead of in the constructor, since the controller itself resolves this
    // factory from the container when it starts.
    auto& controller = _container.Resolve<MediationController>();
    return std::make_unique<MediationBanner>(CreateZones(entry), Consts::BannerTimeout, controller.WaterfallMaker());
}

std::unique_ptr<MediationInterstitial>
MediationFactory::CreateMediationInterstitial(const data::MediationAdTypeData& entry) {
    auto& controller = _container.Resolve<MediationController>();
    return std::make_unique<MediationInterstitial>(CreateZones(entry), Consts::InterstitialTimeout,
                                                   controller.WaterfallMaker());
}

std::unique_ptr<MediationReward> MediationFactory::CreateMediationReward(const data::MediationAdTypeData& entry) {
    auto& controller = _container.Resolve<MediationController>();
    return std::make_unique<MediationReward>(CreateZones(entry), Consts::RewardTimeout, controller.WaterfallMaker());
}

std::map<std::string, std::string> MediationFactory::GetAdaptersVersions() {
    const char* classes[] = {"KRT.Mediation.Adapters.AbstractAdapterVersionHolder",
                             "KRT.Mediation.Adapters.AdMob.AdMobAdapterVersionHolder",
                             "KRT.Mediation.Adapters.IronSource.IronSourceAdapterVersionHolder",
                             "KRT.Mediation.Adapters.UnityAds.UnityAdsAdapterVersionHolder"};
    for (const char* name : classes) engine::LogInfo("MediationFactory", name);
    const AdMobAdapterVersionHolder admob;
    const IronSourceAdapterVersionHolder ironSource;
    const UnityAdsAdapterVersionHolder unity;
    std::map<std::string, std::string> versions;
    // emplace keeps the first entry, so two holders with the same Name would yield one entry, with
    // the earlier one's version.
    for (const AbstractAdapterVersionHolder* holder :
         {static_cast<const AbstractAdapterVersionHolder*>(&admob), static_cast<const AbstractAdapterVersionHolder*>(&ironSource),
          static_cast<const AbstractAdapterVersionHolder*>(&unity)})
        versions.emplace(holder->Name(), holder->Version());
    return versions;
}

} // namespace krt::mediation
