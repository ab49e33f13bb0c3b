/*
 * Screen changes go through SetScreen, which raises OnChangeScreen even when the id is the same;
 * only StartScreen by id also logs an event.
 */
#include "core/analytics/FunnelsEventsGroup.h"

#include "core/analytics/AnalyticsEventsData.h"

namespace core {

void FunnelsEventsGroup::StartScreen(std::string_view screenId) {
    if (screenId.empty()) return;
    // OnChangeScreen is raised before the event is logged; "menu" then logs "menu_start".
    SetScreen(screenId);
    LogEvent(std::string(screenId) + "_start");
}

void FunnelsEventsGroup::StartScreen(LevelId level) {
    ContinueScreen(level);
}

void FunnelsEventsGroup::ContinueScreen(std::string_view screenId) {
    if (screenId.empty()) return;
    SetScreen(screenId);
}

void FunnelsEventsGroup::ContinueScreen(LevelId level) {
    if (auto screenId = AnalyticsEventsData::ScreenId(level)) ContinueScreen(*screenId);
}

void FunnelsEventsGroup::SetScreen(std::string_view screenId) {
    // Stored before the raise, so listeners read the new id.
    _currentScreenId = std::string(screenId);
    OnChangeScreen.Raise();
}

} // namespace core
