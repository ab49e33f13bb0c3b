#pragma once
#include "krt/data/AbstractKrtData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krt::data {

struct AssetBundleData {
    std::int32_t Version = 0;
    std::string Name; // the bundle's name and its key in the bundle cache
    std::string Hash; // 128 bits as 32 hexadecimal digits
    std::uint32_t Crc = 0; // the CRC-32 the download is checked against

    void SetVersion(int version) { Version = version; }
};
CORE_JSON_RECORD(AssetBundleData, Version, Name, Hash, Crc)

// The app's downloadable content bundles.
struct AssetBundlesData : AbstractKrtData {
    std::vector<AssetBundleData> VoicesBundles;
    std::vector<AssetBundleData> HdGraphicsBundles;
};

inline void to_json(nlohmann::json& json, const AssetBundlesData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["VoicesBundles"], data.VoicesBundles);
    core::utils::WriteValue(local["HdGraphicsBundles"], data.HdGraphicsBundles);
    WriteKrtBase(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, AssetBundlesData& data) {
    core::utils::ReadField(json, "VoicesBundles", data.VoicesBundles);
    core::utils::ReadField(json, "HdGraphicsBundles", data.HdGraphicsBundles);
    ReadKrtBase(json, data);
}

} // namespace krt::data
