/*
 * Answers whether the mediation record holds enough to use a network or a zone, by testing that
 * the ids it needs are there and not blank. MediationFactory asks about the network before it
 * makes an adapter and about the zone before it makes a zone object.
 */
#include "krt/mediation/MediationFactoryChecker.h"

#include "krt/data/KrtDataHolder.h"

#include <algorithm>
#include <cctype>

namespace krt::mediation {

namespace {
bool Blank(const std::string& text) {
    // An empty text counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter keeps bytes above 127 from reaching isspace as negative values, which is
    // undefined.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
template <class T> bool HasAppId(const std::optional<T>& adapter) {
    return adapter && !Blank(adapter->AppId);
}
} // namespace

bool MediationFactoryChecker::CheckAdapterStatus(const KrtDataHolder& holder, MediationNetwork network) {
    if (network == MediationNetwork::CrosspromoBackFill || network == MediationNetwork::CrosspromoFeatured) return true;
    const auto record = holder.MediationData();
    if (!record || !record->AdaptersData) return false;
    const auto& adapters = *record->AdaptersData;
    switch (network) {
    case MediationNetwork::AdMob: return HasAppId(adapters.AdMobAdapterData);
    case MediationNetwork::UnityAds: return HasAppId(adapters.UnityAdsAdapterData);
    // Both IronSource networks share one adapter record, so a single app id enables the two.
    case MediationNetwork::IronSource:
    case MediationNetwork::IronSourceMediation: return HasAppId(adapters.IronSourceAdapterData);
    case MediationNetwork::Vungle: return HasAppId(adapters.VungleAdapterData);
    case MediationNetwork::Kidoz:
        return adapters.KidozAdapterData && !Blank(adapters.KidozAdapterData->PublisherId) &&
               !Blank(adapters.KidozAdapterData->SecurityToken);
    default: return false;
    }
}

bool MediationFactoryChecker::CheckZoneStatus(const data::MediationZoneData* record) {
    if (!record) return false;
    switch (record->Network) {
    case MediationNetwork::CrosspromoBackFill:
    case MediationNetwork::CrosspromoFeatured:
    case MediationNetwork::Kidoz:
    case MediationNetwork::IronSourceMediation: return true;
    // An id of two spaces is refused like an empty one.
    default: return !Blank(record->DefaultZoneId);
    }
}

} // namespace krt::mediation
