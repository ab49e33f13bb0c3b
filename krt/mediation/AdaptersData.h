#pragma once
#include "krt/data/KrtEnums.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krt::mediation {

struct ZoneData {
    MediationNetwork Network;
    AdType Type;
    std::string ClassName;
};

// Which adapter class and which zone classes serve a network. A row whose class does not exist (see
// MediationClasses) counts as no row.
struct AdaptersData {
    static const std::vector<std::pair<MediationNetwork, std::string>>& AdaptersDictionary();
    static const std::vector<ZoneData>& ZonesClassData();
    // The class of the first row with that network and type whose class exists.
    static std::optional<std::string> GetZoneType(MediationNetwork network, AdType type);
};

} // namespace krt::mediation
