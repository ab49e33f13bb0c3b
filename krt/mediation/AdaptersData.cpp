/*
 * Derives the adapter and zone class names from one list of networks, so a network is added in a
 * single row. Both tables are built on first use and kept until the program ends. GetZoneType then
 * finds a name by network and type and gives it out only if MediationClasses has a maker for it.
 */
#include "krt/mediation/AdaptersData.h"

#include "krt/mediation/MediationClasses.h"

namespace krt::mediation {

namespace {
constexpr const char* Prefix = "KRT.Mediation.Adapters.";

// The parts are joined as prefix, folder, dot and class: the AdMob row gives
// "KRT.Mediation.Adapters.AdMob.AdMobAdapter" and, for rewards,
// "KRT.Mediation.Adapters.AdMob.AdMobRewardZone".
struct NetworkFolder {
    MediationNetwork network;
    const char* folder;
    const char* adapter;
    const char* zones; // zone class name stem
    // Kept per row because the BackFill class ends in "RewardedZone" and the others in
    // "RewardZone".
    const char* rewardSuffix;
};

// The spelling must give exactly the keys used in MediationClasses; one differing letter makes the
// class count as absent.
constexpr NetworkFolder Folders[] = {
    {MediationNetwork::CrosspromoBackFill, "Crosspromo", "BackFillAdapter", "BackFill", "RewardedZone"},
    {MediationNetwork::CrosspromoFeatured, "Crosspromo", "FeaturedAdapter", "Featured", "RewardZone"},
    {MediationNetwork::Yandex, "Yandex", "YandexAdapter", "Yandex", "RewardZone"},
    {MediationNetwork::AdMob, "AdMob", "AdMobAdapter", "AdMob", "RewardZone"},
    {MediationNetwork::UnityAds, "UnityAds", "UnityAdsAdapter", "UnityAds", "RewardZone"},
    {MediationNetwork::IronSource, "IronSource", "IronSourceAdapter", "IronSource", "RewardZone"},
    {MediationNetwork::Kidoz, "Kidoz", "KidozAdapter", "Kidoz", "RewardZone"},
    {MediationNetwork::Vungle, "Vungle", "VungleAdapter", "Vungle", "RewardZone"},
    {MediationNetwork::IronSourceMediation, "IronSourceMediation", "IronSourceMediationAdapter",
     "IronSourceMediation", "RewardZone"},
};
} // namespace

const std::vector<std::pair<MediationNetwork, std::string>>& AdaptersData::AdaptersDictionary() {
    // A local static is filled once even if several threads arrive together, and the returned
    // reference stays valid.
    static const auto table = [] {
        std::vector<std::pair<MediationNetwork, std::string>> rows;
        for (const auto& f : Folders) rows.emplace_back(f.network, std::string(Prefix) + f.folder + "." + f.adapter);
        return rows;
    }();
    return table;
}

const std::vector<ZoneData>& AdaptersData::ZonesClassData() {
    static const auto table = [] {
        std::vector<ZoneData> rows;
        // Each network gets three rows whether or not the classes exist, so nine networks give 27.
        for (const auto& f : Folders) {
            const std::string stem = std::string(Prefix) + f.folder + "." + f.zones;
            rows.push_back({f.network, AdType::Banner, stem + "BannerZone"});
            rows.push_back({f.network, AdType::Interstitial, stem + "InterstitialZone"});
            rows.push_back({f.network, AdType::Rewarded, stem + f.rewardSuffix});
        }
        return rows;
    }();
    return table;
}

std::optional<std::string> AdaptersData::GetZoneType(MediationNetwork network, AdType type) {
    for (const auto& row : ZonesClassData())
        if (row.Network == network && row.Type == type) {
            // The search may end here because Folders names each network once, so no later row can
            // match. An IronSource banner has a row but no maker, and gives nullopt.
            if (!MediationClasses::FindZone(row.ClassName)) return std::nullopt;
            return row.ClassName;
        }
    return std::nullopt;
}

} // namespace krt::mediation
