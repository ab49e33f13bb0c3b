#pragma once
#include "core/analytics/AnalyticsTimeRange.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Buckets of a measured time for analytics texts: "less_360", "360_420", "660_plus".
class AnalyticsTimeRanges {
public:
    static constexpr std::string_view TimerFormat = "{0}_{1}";
    static constexpr std::string_view LowValue = "less";
    static constexpr std::string_view HighValue = "plus";
    static constexpr std::string_view DiapasonError = "diapason_error";

    // Each border ends a range and starts the next, from 0; the last range has no end. A negative border, or
    // one not above the border before it, is skipped with a warning.
    explicit AnalyticsTimeRanges(const std::vector<int>& borders);

    // The bucket of `time` seconds; "diapason_error" for a negative time or NaN. Compared as doubles, so any
    // time past the last border, infinity included, lands in the last range.
    std::string GetDiapason(double time) const;

    const std::vector<AnalyticsTimeRange>& Diapasons() const { return _diapasons; }

private:
    std::vector<AnalyticsTimeRange> _diapasons;
};

} // namespace core
