#pragma once
#include "krt/data/AbstractKrtData.h"
#include "krt/data/KrtEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace krt::data {

struct AdMobAdapterData {
    std::string AppId;
};
CORE_JSON_RECORD(AdMobAdapterData, AppId)
struct YandexAdapterData {
    std::string AppId;
};
CORE_JSON_RECORD(YandexAdapterData, AppId)
struct UnityAdsAdapterData {
    std::string AppId;
};
CORE_JSON_RECORD(UnityAdsAdapterData, AppId)
struct IronSourceAdapterData {
    std::string AppId;
};
CORE_JSON_RECORD(IronSourceAdapterData, AppId)
struct VungleAdapterData {
    std::string AppId;
};
CORE_JSON_RECORD(VungleAdapterData, AppId)
struct KidozAdapterData {
    std::string PublisherId;
    std::string SecurityToken;
};
CORE_JSON_RECORD(KidozAdapterData, PublisherId, SecurityToken)

struct MediationAdaptersData {
    std::optional<krt::data::AdMobAdapterData> AdMobAdapterData;
    std::optional<krt::data::YandexAdapterData> YandexAdapterData;
    std::optional<krt::data::UnityAdsAdapterData> UnityAdsAdapterData;
    std::optional<krt::data::IronSourceAdapterData> IronSourceAdapterData;
    std::optional<krt::data::VungleAdapterData> VungleAdapterData;
    std::optional<krt::data::KidozAdapterData> KidozAdapterData;
};
CORE_JSON_RECORD(MediationAdaptersData, AdMobAdapterData, YandexAdapterData, UnityAdsAdapterData,
                 IronSourceAdapterData, VungleAdapterData, KidozAdapterData)

struct MediationZoneData {
    MediationNetwork Network = MediationNetwork::Unknown;
    std::string DefaultZoneId; // JSON key "ZoneId"
    std::string SecondaryZoneId;
};

inline void to_json(nlohmann::json& json, const MediationZoneData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["Network"], data.Network);
    local["ZoneId"] = data.DefaultZoneId;
    local["SecondaryZoneId"] = data.SecondaryZoneId;
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, MediationZoneData& data) {
    ReadLenientField(json, "Network", data.Network);
    core::utils::ReadField(json, "ZoneId", data.DefaultZoneId);
    core::utils::ReadField(json, "SecondaryZoneId", data.SecondaryZoneId);
}

struct MediationAdTypeData {
    krt::AdType AdType = krt::AdType::Unknown;
    std::vector<MediationZoneData> ZonesData; // in waterfall order
};

inline void to_json(nlohmann::json& json, const MediationAdTypeData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["AdType"], data.AdType);
    core::utils::WriteValue(local["ZonesData"], data.ZonesData);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, MediationAdTypeData& data) {
    ReadLenientField(json, "AdType", data.AdType);
    core::utils::ReadField(json, "ZonesData", data.ZonesData);
}

// The running app's advert mediation table.
struct MediationData : AbstractKrtData {
    std::optional<MediationAdaptersData> AdaptersData;
    std::vector<MediationAdTypeData> AdTypesData;
};

inline void to_json(nlohmann::json& json, const MediationData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["AdaptersData"], data.AdaptersData);
    core::utils::WriteValue(local["AdTypesData"], data.AdTypesData);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, MediationData& data) {
    core::utils::ReadField(json, "AdaptersData", data.AdaptersData);
    core::utils::ReadField(json, "AdTypesData", data.AdTypesData);
    ReadKrtBase(json, data);
}

} // namespace krt::data
