/*
 * Describes one featured app per language, with its limits per advert type and the apps that may
 * show it, and converts the plan to and from JSON. The entries convert through their own
 * functions, the update time through the base helpers.
 */
#pragma once
#include "krt/data/AdTypeSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace krt::data {

struct FeaturedLocalizationData {
    std::string LanguageCode;
    std::string BundleId; // the one featured app
    bool Enabled = false;
    std::vector<AdTypeSettingsData> AdTypeSettings;
    std::vector<std::string> ShowInApps; // bundle ids of the apps in which it may show
};
CORE_JSON_RECORD(FeaturedLocalizationData, LanguageCode, BundleId, Enabled, AdTypeSettings, ShowInApps)

// The featured-app plan.
struct FeaturedData : AbstractKrtData {
    std::optional<FeaturedLocalizationData> Default;
    std::optional<std::vector<FeaturedLocalizationData>> List;
};

inline void to_json(nlohmann::json& json, const FeaturedData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["Default"], data.Default);
    core::utils::WriteValue(local["List"], data.List);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, FeaturedData& data) {
    core::utils::ReadField(json, "Default", data.Default);
    core::utils::ReadField(json, "List", data.List);
    // Throws on a malformed LastUpdateTime, after Default and List have already been written into
    // data.
    ReadKrtBase(json, data);
}

} // namespace krt::data
