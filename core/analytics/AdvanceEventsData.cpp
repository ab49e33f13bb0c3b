/*
 * Builds the lookup tables of the timed analytics events on first use: each function keeps its
 * table in a local static, so later calls return a reference to the same object.
 */
#include "core/analytics/AdvanceEventsData.h"

namespace core {

const std::map<LevelId, std::string>& AdvanceEventsData::ScenesIds() {
    static const std::map<LevelId, std::string> ids{
        {LevelId::MainMenu, "MainMenu"},         {LevelId::Painting, "Painting"},
        {LevelId::Rinkle, "Rinkle"},             {LevelId::SelectRight, "SelectRight"},
        {LevelId::HiddenObject, "HiddenObject"}, {LevelId::Familiarization, "Familiarization"},
        {LevelId::Practice, "Practice"},
    };
    return ids;
}

const AnalyticsTimeRanges& AdvanceEventsData::CycleTimeRanges() {
    // With these borders 400 seconds gives "360_420", and exactly 420 gives "420_480".
    static const AnalyticsTimeRanges ranges({360, 420, 480, 540, 600, 660});
    return ranges;
}

const AnalyticsTimeRanges& AdvanceEventsData::ScreenTimeRanges() {
    static const AnalyticsTimeRanges ranges({15, 30, 45, 60, 75});
    return ranges;
}

} // namespace core
