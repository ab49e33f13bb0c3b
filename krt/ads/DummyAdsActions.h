#pragma once
#include "krt/ads/AdvertismentConsts.h"

#include <stdexcept>
#include <string>

namespace krt {

// Clicks on the dummy adverts; they would fail while the dummy is on, and it is never on.
struct DummyAdsActions {
    static void BannerClick() { FailWhileEnabled("BannerClick"); }
    static void InterstitialClick() { FailWhileEnabled("InterstitialClick"); }

private:
    static void FailWhileEnabled(const char* action) {
        if constexpr (AdvertismentConsts::IsDummyEnabled)
            throw std::logic_error(std::string("DummyAdsActions::") + action + " is not implemented");
        (void)action;
    }
};

} // namespace krt
