#include "krt/mediation/MediationClasses.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "krt/mediation/adapters/StandInAdapter.h"
#include "krt/mediation/adapters/StandInZones.h"
#include "platform/ads/StandInAdNetwork.h"

#include <map>
#include <string>

namespace krt::mediation {

namespace {

// The network is captured by value, as the maker is stored in the map and runs long after this
// call returns. The adapter becomes a component of `object`, so the caller gets a reference and
// not ownership.
MediationClasses::AdapterMaker StandInAdapterOf(MediationNetwork network) {
    return [network](engine::Container& container, engine::GameObject& object) -> AbstractMediationNetworkAdapter& {
        return object.AddComponent<StandInAdapter>(AdapterServices::From(container), network,
                                                   container.Resolve<platform::StandInAdNetwork>());
    };
}

// TZone must be constructible from a StandInAdapter and a zone record. The unnamed container
// parameter is there to fit the ZoneMaker signature. A wrong adapter makes the reference cast
// throw std::bad_cast, so no zone is made with it.
template <class TZone> MediationClasses::ZoneMaker StandInZoneMaker() {
    return [](AbstractMediationNetworkAdapter& adapter, const data::MediationZoneData& record,
              engine::Container&) -> std::shared_ptr<IAdsZone> {
        // Each class serves only the adapter its row names; any other is a programming error.
        auto& standIn = dynamic_cast<StandInAdapter&>(adapter);
        return std::make_shared<TZone>(standIn, record);
    };
}

// Until these networks' own SDKs are in the build, the stand-in network serves them.
const std::map<std::string, MediationClasses::AdapterMaker, std::less<>>& Adapters() {
    // std::less<> lets find() take a string_view directly; with the default comparison each lookup
    // would need a std::string.
    static const std::map<std::string, MediationClasses::AdapterMaker, std::less<>> makers{
        {"KRT.Mediation.Adapters.AdMob.AdMobAdapter", StandInAdapterOf(MediationNetwork::AdMob)},
        {"KRT.Mediation.Adapters.UnityAds.UnityAdsAdapter", StandInAdapterOf(MediationNetwork::UnityAds)},
        {"KRT.Mediation.Adapters.IronSource.IronSourceAdapter", StandInAdapterOf(MediationNetwork::IronSource)},
    };
    return makers;
}

const std::map<std::string, MediationClasses::ZoneMaker, std::less<>>& Zones() {
    // These keys must equal the names AdaptersData builds. IronSource has no banner entry, so
    // AdaptersData reports no banner class for it.
    static const std::map<std::string, MediationClasses::ZoneMaker, std::less<>> makers{
        {"KRT.Mediation.Adapters.AdMob.AdMobBannerZone", StandInZoneMaker<StandInBannerZone>()},
        {"KRT.Mediation.Adapters.AdMob.AdMobInterstitialZone", StandInZoneMaker<StandInInterstitialZone>()},
        {"KRT.Mediation.Adapters.AdMob.AdMobRewardZone", StandInZoneMaker<StandInRewardZone>()},
        {"KRT.Mediation.Adapters.UnityAds.UnityAdsBannerZone", StandInZoneMaker<StandInBannerZone>()},
        {"KRT.Mediation.Adapters.UnityAds.UnityAdsInterstitialZone", StandInZoneMaker<StandInInterstitialZone>()},
        {"KRT.Mediation.Adapters.UnityAds.UnityAdsRewardZone", StandInZoneMaker<StandInRewardZone>()},
        {"KRT.Mediation.Adapters.IronSource.IronSourceInterstitialZone", StandInZoneMaker<StandInInterstitialZone>()},
        {"KRT.Mediation.Adapters.IronSource.IronSourceRewardZone", StandInZoneMaker<StandInRewardZone>()},
    };
    return makers;
}

} // namespace

// Null for an unknown name. Otherwise the pointer leads into a static map that doesn't change, so
// it may be kept.
const MediationClasses::AdapterMaker* MediationClasses::FindAdapter(std::string_view className) {
    auto it = Adapters().find(className);
    return it == Adapters().end() ? nullptr : &it->second;
}

const MediationClasses::ZoneMaker* MediationClasses::FindZone(std::string_view className) {
    auto it = Zones().find(className);
    return it == Zones().end() ? nullptr : &it->second;
}

// Without a dot the whole name is returned, and a name ending in a dot gives an empty view. The
// result points into the caller's text and is valid only as long as that text.
std::string_view MediationClasses::ShortName(std::string_view className) {
    const auto dot = className.rfind('.');
    return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

} // namespace krt::mediation
