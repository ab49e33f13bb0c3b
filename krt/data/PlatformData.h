#pragma once
#include "krt/data/AbstractKrtData.h"
#include "krt/data/KrtEnums.h"

#include <string>
#include <vector>

namespace krt::data {

struct AppData {
    std::string Description; // informational
    std::string BundleId;    // the app's store identifier
};
CORE_JSON_RECORD(AppData, Description, BundleId)

struct CategoryData {
    std::string Description;
    std::string CategoryId; // the category segment of every per-app path
    std::vector<AppData> AppsList;
};
CORE_JSON_RECORD(CategoryData, Description, CategoryId, AppsList)

// The platform's catalogue of the maker's apps.
struct PlatformData : AbstractKrtData {
    krt::Platform Platform = krt::Platform::Unknown; // kept, not used
    std::vector<CategoryData> CategoriesData;
};

inline void to_json(nlohmann::json& json, const PlatformData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["Platform"], data.Platform);
    core::utils::WriteValue(local["CategoriesData"], data.CategoriesData);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, PlatformData& data) {
    ReadLenientField(json, "Platform", data.Platform);
    core::utils::ReadField(json, "CategoriesData", data.CategoriesData);
    ReadKrtBase(json, data);
}

} // namespace krt::data
