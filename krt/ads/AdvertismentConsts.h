#pragma once

namespace krt {

struct AdvertismentConsts {
    // Whether the dummy advert actions may run; off in every build.
    static constexpr bool IsDummyEnabled = false;
    static constexpr const char* LogTag = "DEBUG_ADS";
};

} // namespace krt
