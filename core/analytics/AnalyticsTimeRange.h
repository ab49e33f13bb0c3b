#pragma once

namespace core {

// Seconds from LowBorder (included) to HighBorder (excluded).
struct AnalyticsTimeRange {
    int LowBorder = 0;
    int HighBorder = 0;
};

} // namespace core
