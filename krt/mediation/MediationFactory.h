#pragma once
#include "krt/data/MediationData.h"
#include "krt/mediation/AbstractMediationAds.h"
#include "krt/mediation/AdapterVersionHolders.h"

#include "engine/Trackable.h"

#include <map>
#include <memory>

namespace core {
class IDebugService;
}
namespace engine {
class Container;
}
namespace krt {
class KrtDataHolder;
}

namespace krt::mediation {

class AbstractMediationNetworkAdapter;
class MediationController;

// Turns the mediation record into objects: one adapter per network the record enables, and per advert
// type the ordered zones of its holder.
class MediationFactory final : public IAdvertismentVersionHolder {
public:
    MediationFactory(engine::Container& container, core::IDebugService& debug, KrtDataHolder& data);
    // The adapters it made go with it, before the services they use.
    ~MediationFactory() override;

    void CreateAdapters();
    std::unique_ptr<MediationBanner> CreateMediationBanner(const data::MediationAdTypeData& entry);
    std::unique_ptr<MediationInterstitial> CreateMediationInterstitial(const data::MediationAdTypeData& entry);
    std::unique_ptr<MediationReward> CreateMediationReward(const data::MediationAdTypeData& entry);
    AbstractMediationAds::Zones CreateZones(const data::MediationAdTypeData& entry);
    std::shared_ptr<IAdsZone> CreateAdZone(const data::MediationZoneData& record, AdType type);

    std::map<std::string, std::string> GetAdaptersVersions() override;

    AbstractMediationNetworkAdapter* AdapterOf(MediationNetwork network) const;
    std::size_t AdapterCount() const { return _adaptersDictionary.size(); }

private:
    engine::Container& _container;
    core::IDebugService& _debug;
    KrtDataHolder& _data;
    std::map<MediationNetwork, engine::Ref<AbstractMediationNetworkAdapter>> _adaptersDictionary;
};

} // namespace krt::mediation
