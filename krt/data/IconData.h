/*
 * Describes one promoted app per language for icon adverts, with limits per icon type, and
 * converts the plan to and from JSON. It has the shape of the featured plan, but its limits are
 * keyed by the icon enum.
 */
#pragma once
#include "krt/data/AdTypeSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace krt::data {

struct IconLocalizationData {
    std::string LanguageCode;
    std::string BundleId; // the promoted app
    bool Enabled = false;
    std::vector<IconTypeSettingsData> IconTypeSettings;
    std::vector<std::string> ShowInApps;
};
CORE_JSON_RECORD(IconLocalizationData, LanguageCode, BundleId, Enabled, IconTypeSettings, ShowInApps)

// The icon plan.
struct IconData : AbstractKrtData {
    std::optional<IconLocalizationData> Default;
    std::optional<std::vector<IconLocalizationData>> List;
};

inline void to_json(nlohmann::json& json, const IconData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["Default"], data.Default);
    core::utils::WriteValue(local["List"], data.List);
    // Writes only the wall-clock stamp; a monotonic reading has no meaning for a later run.
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, IconData& data) {
    core::utils::ReadField(json, "Default", data.Default);
    core::utils::ReadField(json, "List", data.List);
    ReadKrtBase(json, data);
}

} // namespace krt::data
