/*
 * Takes the UnityAds version from the network class itself, so it follows that library without an
 * edit here.
 */
#include "krt/mediation/AdapterVersionHolders.h"

#include "platform/ads/StandInAdNetwork.h"

namespace krt::mediation {

std::string UnityAdsAdapterVersionHolder::Version() const {
    return std::string(platform::StandInAdNetwork::SdkVersion);
}

} // namespace krt::mediation
