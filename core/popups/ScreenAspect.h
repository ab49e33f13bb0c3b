#pragma once
#include <algorithm>
#include <array>
#include <cmath>

namespace core {

// The nearest aspect class of a screen (long side over short side: 4:3, 3:2, 16:10, 16:9, 2:1, 2.17:1),
// as the device information reports it; kept here for the popups until that service is part of the core.
struct ScreenAspect {
    static constexpr std::array<float, 6> Classes{4.0f / 3.0f, 1.5f, 1.6f, 16.0f / 9.0f, 2.0f, 2.17f};

    static float NearestClass(int width, int height) {
        const float longSide = static_cast<float>(std::max(1, std::max(width, height)));
        const float shortSide = static_cast<float>(std::max(1, std::min(width, height)));
        const float ratio = longSide / shortSide;
        float best = Classes.front();
        for (float c : Classes)
            if (std::fabs(c - ratio) < std::fabs(best - ratio)) best = c;
        return best;
    }
    // The class is 2:1 or wider.
    static bool IsAtLeast2x1(int width, int height) { return NearestClass(width, height) >= 2.0f; }
};

} // namespace core
