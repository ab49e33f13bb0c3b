#pragma once
#include "krt/mediation/AbstractMediationNetworkAdapter.h"

namespace platform {
class StandInAdNetwork;
}

namespace krt::mediation {

// A network adapter over the stand-in advert network, for the networks whose SDK this build lacks: it
// serves the network of its table row, so ids and log lines read as that network's.
class StandInAdapter final : public AbstractMediationNetworkAdapter {
public:
    StandInAdapter(const AdapterServices& services, MediationNetwork network, platform::StandInAdNetwork& sdk)
        : AbstractMediationNetworkAdapter(services), _network(network), _sdk(&sdk) {}

    MediationNetwork Network() const override { return _network; }
    // Null after Shutdown.
    platform::StandInAdNetwork* Sdk() const { return _sdk; }
    void Shutdown() override { _sdk = nullptr; }
    // Hands the network the frame's unscaled time, so due answers go out.
    void Update() override;

private:
    MediationNetwork _network;
    platform::StandInAdNetwork* _sdk;
};

} // namespace krt::mediation
