#pragma once
#include "core/analytics/AnalyticsTimeRanges.h"
#include "core/scenes/LevelId.h"

#include <map>
#include <string>
#include <string_view>

namespace core {

// The screen ids and time buckets of the timed analytics events. Unlike the screen table of the reports
// (AnalyticsEventsData), the main menu has an id here and the start-up scene has none.
struct AdvanceEventsData {
    static constexpr std::string_view CurrentGameCycleId = "0";

    static const std::map<LevelId, std::string>& ScenesIds();
    // Borders 360, 420, 480, 540, 600, 660 seconds.
    static const AnalyticsTimeRanges& CycleTimeRanges();
    // Borders 15, 30, 45, 60, 75 seconds.
    static const AnalyticsTimeRanges& ScreenTimeRanges();
};

} // namespace core
