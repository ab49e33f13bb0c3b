#pragma once
#include "krt/data/MediationData.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Container;
class GameObject;
} // namespace engine

namespace krt::mediation {

class AbstractMediationNetworkAdapter;
class IAdsZone;

// The adapter and zone classes that exist in this build, by their full class names; a name with no maker
// is no such class.
struct MediationClasses {
    using AdapterMaker = std::function<AbstractMediationNetworkAdapter&(engine::Container&, engine::GameObject&)>;
    using ZoneMaker = std::function<std::shared_ptr<IAdsZone>(AbstractMediationNetworkAdapter&,
                                                              const data::MediationZoneData&, engine::Container&)>;

    static const AdapterMaker* FindAdapter(std::string_view className);
    static const ZoneMaker* FindZone(std::string_view className);
    // The short name, the part after the last dot ("AdMobAdapter").
    static std::string_view ShortName(std::string_view className);
};

} // namespace krt::mediation
