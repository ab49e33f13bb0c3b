/*
 * Looks the module up afresh in the held document on each call, so a replaced document counts from
 * the next call.
 */
#include "krt/data/KrtAnalyticsModulesSettings.h"

#include "krt/data/KrtDataHolder.h"

namespace krt {

bool KrtAnalyticsModulesSettings::IsModuleActive(const std::string& moduleId) const {
    const auto info = _holder.AppInfoData();
    if (!info || !info->AnalyticsModulesStatuses || !info->AnalyticsModulesStatuses->Statuses) return false;
    // The first entry with the id decides; later duplicates are not reached.
    for (const auto& status : *info->AnalyticsModulesStatuses->Statuses)
        if (status.ModuleId == moduleId) return status.Status;
    return false;
}

} // namespace krt
