#pragma once
#include "core/popups/PopupId.h"

#include <algorithm>
#include <array>

namespace krt {

struct AdvertismentSettings {
    // The popups that pause the banner while they are on top.
    static constexpr std::array<core::PopupId, 1> BannerAutoHidePopupsList{core::PopupId::Preview};
    static bool HidesBanner(core::PopupId id) {
        return std::find(BannerAutoHidePopupsList.begin(), BannerAutoHidePopupsList.end(), id) !=
               BannerAutoHidePopupsList.end();
    }
};

} // namespace krt
