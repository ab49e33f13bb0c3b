#pragma once
#include "krt/data/MediationData.h"
#include "krt/mediation/MediationZoneDataProxy.h"

#include <optional>
#include <string>

namespace krt::mediation {

struct MediationUtils {
    // The secondary id serves wide-screen banners of the one network that has them: screen width in
    // density-independent pixels (pixels / density) above 728. A density of 0 or less reads as 1.
    static std::string GetZoneId(const data::MediationZoneData& record, AdType type, int screenWidthPixels,
                                 double density);
    // "{network}<{zone id}>", or the network name alone without zone data.
    static std::string GetZoneIdString(MediationNetwork network, const std::optional<MediationZoneDataProxy>& zone);
};

} // namespace krt::mediation
