#pragma once
#include "core/analytics/AdType.h"
#include "krt/ads/ConcurrentEvent.h"

#include <string>

namespace krt {

// The ad provider behind the advert facade. Its events may be raised on any thread (ad network SDKs call
// back on their own); its operations are called on the main thread.
class IAdBehavior {
public:
    virtual ~IAdBehavior() = default;

    ConcurrentEvent<const std::string& /*id*/> OnAdvertismentInit;
    ConcurrentEvent<const std::string& /*id*/, core::AdType> OnLoaded;
    ConcurrentEvent<const std::string& /*id*/, core::AdType, const std::string& /*error*/> OnFailedLoad;
    ConcurrentEvent<const std::string& /*id*/, core::AdType> OnClosed;
    ConcurrentEvent<const std::string& /*id*/, core::AdType> OnFinished;
    ConcurrentEvent<const std::string& /*id*/, core::AdType, const std::string& /*tag*/> OnShowed;
    ConcurrentEvent<const std::string& /*id*/, core::AdType> OnFailedShowed;
    ConcurrentEvent<const std::string& /*id*/, core::AdType> OnClicked;
    ConcurrentEvent<const std::string& /*id*/, const std::string& /*tag*/> OnRewardRecieved;

    virtual bool Initiated() const = 0;
    virtual void Init() = 0;
    virtual bool IsAvailable(core::AdType type) = 0;
    virtual void Show(core::AdType type, const std::string& tag) = 0;
    virtual void Hide(core::AdType type) = 0;
    virtual void SetBannerPause(bool paused) = 0;
};

} // namespace krt
