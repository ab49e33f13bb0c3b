/*
 * Describes a rotation of promoted apps per language, as an optional default and an optional list,
 * and converts it to and from JSON together with its update time.
 */
#pragma once
#include "krt/data/AbstractKrtData.h"

#include <optional>
#include <string>
#include <vector>

namespace krt::data {

struct BackFillLocalizationData {
    std::string LanguageCode;
    std::string MainApp;                // shown every second time
    std::vector<std::string> OtherApps; // in rotation order
};
CORE_JSON_RECORD(BackFillLocalizationData, LanguageCode, MainApp, OtherApps)

// The back-fill rotation plan.
struct BackFillData : AbstractKrtData {
    // Optional, so a plan with no default stays distinct from one whose default entry is empty.
    std::optional<BackFillLocalizationData> Default;
    std::optional<std::vector<BackFillLocalizationData>> List;
};

inline void to_json(nlohmann::json& json, const BackFillData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["Default"], data.Default);
    core::utils::WriteValue(local["List"], data.List);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, BackFillData& data) {
    core::utils::ReadField(json, "Default", data.Default);
    core::utils::ReadField(json, "List", data.List);
    // Without a stored LastUpdateTime the record keeps the one it had; malformed date text throws.
    ReadKrtBase(json, data);
}

} // namespace krt::data
