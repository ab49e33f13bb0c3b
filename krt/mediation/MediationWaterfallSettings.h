#pragma once

namespace krt::mediation {

// How many loaded zones a pass of a type's waterfall aims at, and whether the caching loop may start it.
struct MediationWaterfallSettings {
    int CachedZonesCount = 2;
    bool AutoCacheEnabled = true;
};

} // namespace krt::mediation
