#pragma once
#include "core/debug/IDebugService.h"
#include "engine/Component.h"
#include "krt/ads/IAskForConsent.h"
#include "krt/data/KrtEnums.h"
#include "krt/mediation/MediationZoneDataProxy.h"

#include <optional>
#include <string>

namespace engine {
class Container;
class DeviceServices;
} // namespace engine

namespace krt {
class KrtDataHolder;
class MediationAdBehavior;
} // namespace krt

namespace krt::mediation {

class MediationController;

// What every network adapter is given.
struct AdapterServices {
    core::IDebugService& debug;
    IAskForConsent* consent;
    KrtDataHolder& data;
    MediationController& controller;
    MediationAdBehavior& provider;
    engine::DeviceServices* device;

    static AdapterServices From(engine::Container& container);
};

// The base of every network adapter, a component on an object of its own that starts its network on its
// first frame. Zones report through its relays (often on the network's thread), which name the zone as
// "{network}<{zone id}>" to the provider.
class AbstractMediationNetworkAdapter : public engine::Component {
public:
    explicit AbstractMediationNetworkAdapter(const AdapterServices& services) : _services(services) {}

    virtual MediationNetwork Network() const = 0;
    virtual void Init();
    void Start() override { Init(); }
    // The end of the run: the adapter lets go of its network before the services go.
    virtual void Shutdown() {}

    std::string GetZoneIdString(const std::optional<MediationZoneDataProxy>& zone) const;
    // The screen as the zones choose their ids by it: width in pixels and density (dpi / 160).
    int ScreenWidth() const;
    double Density() const;

    void Loaded(const MediationZoneDataProxy& zone, AdType type);
    void FailedLoad(const MediationZoneDataProxy& zone, AdType type, const std::string& error);
    void Closed(const MediationZoneDataProxy& zone, AdType type);
    void Finished(const MediationZoneDataProxy& zone, AdType type);
    void Showed(const MediationZoneDataProxy& zone, AdType type);
    void FailedShowed(const MediationZoneDataProxy& zone, AdType type);
    void Clicked(const MediationZoneDataProxy& zone, AdType type);
    void RewardReceived(const MediationZoneDataProxy& zone, const std::string& tag);

    core::IDebugService& Debug() const { return _services.debug; }

protected:
    AdapterServices _services;
};

} // namespace krt::mediation
