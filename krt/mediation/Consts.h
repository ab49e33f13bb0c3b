#pragma once
#include "krt/data/KrtEnums.h"

#include <string_view>

namespace krt::mediation {

struct Consts {
    static constexpr std::string_view Version = "2.0.2(250220)";
    // How long one zone may take to load before its waterfall gives it up, in seconds.
    static constexpr double BannerTimeout = 5;
    static constexpr double InterstitialTimeout = 10;
    static constexpr double RewardTimeout = 10;
    static constexpr double TimeoutOf(AdType type) {
        return type == AdType::Banner ? BannerTimeout
                                      : (type == AdType::Interstitial ? InterstitialTimeout : RewardTimeout);
    }
};

} // namespace krt::mediation
