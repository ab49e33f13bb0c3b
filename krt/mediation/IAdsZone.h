#pragma once
#include "krt/ads/ConcurrentEvent.h"
#include "krt/data/KrtEnums.h"
#include "krt/mediation/MediationZoneDataProxy.h"

#include <string>

namespace krt::mediation {

// One advert placement of one network for one advert type. Its load answers (OnLoad, OnFailedLoad) may
// come on the network's thread; its state reads are safe from any thread.
class IAdsZone {
public:
    virtual ~IAdsZone() = default;

    ConcurrentEvent<> OnLoad;
    ConcurrentEvent<> OnFailedLoad;

    virtual const MediationZoneDataProxy& ZoneData() const = 0;
    virtual AdType GetAdType() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoadingInProgress() const = 0;
    virtual void Load() = 0;
    // Releases a loaded advert.
    virtual void Dispose() = 0;
};

class IBannerZone : public IAdsZone {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Pause(bool paused) = 0;
};

class IInterstitialZone : public IAdsZone {
public:
    virtual void Show(const std::string& tag) = 0;
};

class IRewardZone : public IAdsZone {
public:
    virtual void Show(const std::string& tag) = 0;
};

} // namespace krt::mediation
