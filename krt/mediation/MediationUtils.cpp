/*
 * Picks the zone id to use for a record and builds a readable zone name.
 */
#include "krt/mediation/MediationUtils.h"

#include <cmath>

namespace krt::mediation {

std::string MediationUtils::GetZoneId(const data::MediationZoneData& record, AdType type, int screenWidthPixels,
                                      double density) {
    // Written as a negated comparison so that NaN is caught too; infinity falls to isfinite.
    if (!(density > 0) || !std::isfinite(density)) density = 1;
    // 1600 pixels at density 2 are 800 wide and take the secondary id; 1456 give exactly 728 and
    // keep the default.
    if (type == AdType::Banner && record.Network == MediationNetwork::Yandex && !record.SecondaryZoneId.empty() &&
        screenWidthPixels / density > 728)
        return record.SecondaryZoneId;
    return record.DefaultZoneId;
}

std::string MediationUtils::GetZoneIdString(MediationNetwork network,
                                            const std::optional<MediationZoneDataProxy>& zone) {
    std::string name(core::utils::EnumName(network));
    if (!zone) return name;
    return name + "<" + zone->ZoneId + ">";
}

} // namespace krt::mediation
