#pragma once
#include "krt/data/MediationData.h"

namespace krt {
class KrtDataHolder;
}

namespace krt::mediation {

struct MediationFactoryChecker {
    // Whether the mediation record enables the network (its app id, or publisher id and token, not blank).
    static bool CheckAdapterStatus(const KrtDataHolder& holder, MediationNetwork network);
    // Whether a zone record is usable: networks that need a zone id have a non-blank one.
    static bool CheckZoneStatus(const data::MediationZoneData* record);
    static bool IsWeakDevice() { return false; }
};

} // namespace krt::mediation
