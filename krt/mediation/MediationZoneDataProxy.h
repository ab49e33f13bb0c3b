#pragma once
#include "krt/data/KrtEnums.h"

#include <string>

namespace krt::mediation {

// A zone as its network knows it: the network and the id passed to its SDK.
struct MediationZoneDataProxy {
    MediationNetwork Network = MediationNetwork::Unknown;
    std::string ZoneId;
};

} // namespace krt::mediation
