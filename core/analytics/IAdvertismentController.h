#pragma once
#include "core/analytics/AdType.h"
#include "engine/Event.h"

#include <string>

namespace core {

// The game's one entry to adverts. It lives in the monetization SDK, which the game layers cannot see, so
// they (and analytics) reach it through this interface. Every event is raised on the main thread.
// `id` is "{network}<{zone id}>" of the zone that acted ("Master" for the facade's own start).
class IAdvertismentController {
public:
    virtual ~IAdvertismentController() = default;

    engine::Event<const std::string& /*id*/> OnAdvertismentInit;
    engine::Event<const std::string& /*id*/, AdType> OnLoaded;
    // The provider's error text is only logged.
    engine::Event<const std::string& /*id*/, AdType> OnFailedLoad;
    engine::Event<const std::string& /*id*/, AdType> OnClosed;
    engine::Event<const std::string& /*id*/, AdType> OnFinished;
    // The tag is the one given to the last show of an interstitial or rewarded advert.
    engine::Event<const std::string& /*id*/, AdType, const std::string& /*tag*/> OnShowed;
    engine::Event<const std::string& /*id*/, AdType> OnFailedShowed;
    engine::Event<const std::string& /*id*/, AdType> OnClicked;
    engine::Event<const std::string& /*id*/, const std::string& /*tag*/> OnRewardRecieved;

    virtual bool IsInitialized() const = 0;
    // A banner always counts as available.
    virtual bool IsAvailable(AdType type) const = 0;
    // Nothing while adverts are disabled; banner requests are ignored. Nothing reports back when no advert
    // of the type is loaded: ask IsAvailable first.
    virtual void Show(AdType type, const std::string& tag) = 0;
    // Show without the adverts-enabled gate.
    virtual void ShowForced(AdType type, const std::string& tag) = 0;
    // The first type, falling back to the second when the first is not available or fails to show.
    virtual void Show(AdType first, AdType second, const std::string& tag) = 0;
};

} // namespace core
