/*
 * Links zones to the advert provider: each relay turns the zone into its text id and passes the
 * event on with its type, error or tag. The relays neither lock nor switch threads, so the
 * provider is called on whichever thread the zone reported from. The services come from the
 * container once, as a bundle, and the screen values fall back to fixed numbers when there is no
 * device service.
 */
#include "krt/mediation/AbstractMediationNetworkAdapter.h"

#include "engine/Container.h"
#include "engine/device/DeviceServices.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/ads/IAskForConsent.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationUtils.h"

namespace krt::mediation {

// The consent and device services are optional and may be null, so users of those two pointers
// must test them; the others are required and held by reference. The values are matched to the
// struct's members by position, so the order here must follow the declaration.
AdapterServices AdapterServices::From(engine::Container& container) {
    return AdapterServices{container.Resolve<core::IDebugService>(), container.TryResolve<IAskForConsent>(),
                           container.Resolve<KrtDataHolder>(),       container.Resolve<MediationController>(),
                           container.Resolve<MediationAdBehavior>(), container.TryResolve<engine::DeviceServices>()};
}

// Start calls this virtually, so an override that leaves out the base call also loses this log
// line.
void AbstractMediationNetworkAdapter::Init() {
    _services.debug.Log(AdvertismentConsts::LogTag,
                        "Adapter initiating: " + std::string(core::utils::EnumName(Network())));
}

std::string AbstractMediationNetworkAdapter::GetZoneIdString(const std::optional<MediationZoneDataProxy>& zone) const {
    return MediationUtils::GetZoneIdString(Network(), zone);
}

// 0 means that the width is unknown, not a narrow screen.
int AbstractMediationNetworkAdapter::ScreenWidth() const {
    return _services.device ? _services.device->ScreenWidth() : 0;
}

double AbstractMediationNetworkAdapter::Density() const {
    // Dividing by 160.0 keeps the fraction: 240 dpi gives 1.5 and 320 dpi gives 2.0. Without a
    // device the density is 1.0, so dividing by it stays possible.
    return _services.device ? _services.device->Dpi() / 160.0 : 1.0;
}

void AbstractMediationNetworkAdapter::Loaded(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.Loaded(GetZoneIdString(zone), type);
}
void AbstractMediationNetworkAdapter::FailedLoad(const MediationZoneDataProxy& zone, AdType type,
                                                 const std::string& error) {
    _services.provider.FailedLoad(GetZoneIdString(zone), type, error);
}
void AbstractMediationNetworkAdapter::Closed(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.Closed(GetZoneIdString(zone), type);
}
void AbstractMediationNetworkAdapter::Finished(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.Finished(GetZoneIdString(zone), type);
}
void AbstractMediationNetworkAdapter::Showed(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.Showed(GetZoneIdString(zone), type);
}
void AbstractMediationNetworkAdapter::FailedShowed(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.FailedShowed(GetZoneIdString(zone), type);
}
void AbstractMediationNetworkAdapter::Clicked(const MediationZoneDataProxy& zone, AdType type) {
    _services.provider.Clicked(GetZoneIdString(zone), type);
}
// The only relay without an advert type; it passes the tag instead.
void AbstractMediationNetworkAdapter::RewardReceived(const MediationZoneDataProxy& zone, const std::string& tag) {
    _services.provider.RewardRecieved(GetZoneIdString(zone), tag);
}

} // namespace krt::mediation
