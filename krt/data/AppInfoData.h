#pragma once
#include "krt/data/AbstractKrtData.h"
#include "krt/data/KrtEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace krt::data {

struct CommonInfo {
    std::string AppName;
    std::string BundleId;   // the app this document describes
    std::string StoreUrl;   // opened by a click on the app's creative; without it the app counts as not loaded
    std::string YouTubeUrl; // the maker's video channel
};
CORE_JSON_RECORD(CommonInfo, AppName, BundleId, StoreUrl, YouTubeUrl)

// Which advert units may run.
struct MediationModulesStatuses {
    bool ThirdPartyAds = false;
    bool CrosspromoBackFill = false;
    bool CrosspromoFeatured = false;
    bool CrosspromoIcon = false;
};
CORE_JSON_RECORD(MediationModulesStatuses, ThirdPartyAds, CrosspromoBackFill, CrosspromoFeatured, CrosspromoIcon)

struct KrtAnalyticsModuleStatus {
    std::string ModuleId;
    bool Status = false;
};
CORE_JSON_RECORD(KrtAnalyticsModuleStatus, ModuleId, Status)

struct AnalyticsModulesStatuses {
    std::optional<std::vector<KrtAnalyticsModuleStatus>> Statuses;
};
CORE_JSON_RECORD(AnalyticsModulesStatuses, Statuses)

struct AppLocalization {
    std::string LanguageCode;    // the language folder of this app's creatives
    std::string IconDesciption;  // the caption under the big icon and in the rewarded view
    std::string YouTubeUrl;      // the video channel for this language
    CrosspromoAdContentType BannerType = CrosspromoAdContentType::Image;
};
CORE_JSON_RECORD(AppLocalization, LanguageCode, IconDesciption, YouTubeUrl, BannerType)

struct AppLocalizationData {
    std::optional<AppLocalization> Default;
    std::optional<std::vector<AppLocalization>> List;
};
CORE_JSON_RECORD(AppLocalizationData, Default, List)

// One app's settings: the running app's, and each promoted app's.
struct AppInfoData : AbstractKrtData {
    std::optional<krt::data::CommonInfo> CommonInfo;
    std::optional<krt::data::MediationModulesStatuses> MediationModulesStatuses;
    std::optional<krt::data::AnalyticsModulesStatuses> AnalyticsModulesStatuses;
    std::optional<krt::data::AppLocalizationData> AppLocalizationData;
};

inline void to_json(nlohmann::json& json, const AppInfoData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["CommonInfo"], data.CommonInfo);
    core::utils::WriteValue(local["MediationModulesStatuses"], data.MediationModulesStatuses);
    core::utils::WriteValue(local["AnalyticsModulesStatuses"], data.AnalyticsModulesStatuses);
    core::utils::WriteValue(local["AppLocalizationData"], data.AppLocalizationData);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, AppInfoData& data) {
    core::utils::ReadField(json, "CommonInfo", data.CommonInfo);
    core::utils::ReadField(json, "MediationModulesStatuses", data.MediationModulesStatuses);
    core::utils::ReadField(json, "AnalyticsModulesStatuses", data.AnalyticsModulesStatuses);
    core::utils::ReadField(json, "AppLocalizationData", data.AppLocalizationData);
    ReadKrtBase(json, data);
}

} // namespace krt::data
