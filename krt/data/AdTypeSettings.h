/*
 * Holds the showing limits of advert entries and converts them to and from JSON. Two record types
 * put their own type enum and link on a shared base; the shared limits go through one pair of
 * helpers, which each record's conversion calls after handling its own members. The upper-case
 * type text is worked out from the enum at every write.
 */
#pragma once
#include "krt/data/AbstractKrtData.h"
#include "krt/data/KrtEnums.h"

#include <cstdint>
#include <string>

namespace krt::data {

// Showing limits shared by featured adverts and icons.
struct AbstractAdTypeSettings {
    virtual ~AbstractAdTypeSettings() = default;
    std::int32_t CooldownTimer = 0; // minutes that must pass after a show
    std::int32_t LimitShow = 0;     // shows allowed
    std::int32_t ClickDisable = 0;  // clicks after which the entry stops showing
    // Written to the cache for whoever reads it there; never read back.
    virtual std::string AdvertismentType() const = 0;
};

// Both AdvertismentType overrides pass their enum's name through this; "aB-1" would come out as
// "AB-1".
std::string UpperAscii(std::string_view text);

struct AdTypeSettingsData : AbstractAdTypeSettings {
    krt::AdType AdType = krt::AdType::Unknown;
    std::string SpecialLink; // replaces the store page on click
    std::string AdvertismentType() const override { return UpperAscii(core::AdTypeName(AdType)); }
};

struct IconTypeSettingsData : AbstractAdTypeSettings {
    CrosspromoIconType IconType = CrosspromoIconType::Unknown;
    std::string SpecialLink;
    std::string AdvertismentType() const override { return UpperAscii(core::utils::EnumName(IconType)); }
};

inline void WriteLimits(nlohmann::json& json, const AbstractAdTypeSettings& data) {
    json["CooldownTimer"] = data.CooldownTimer;
    json["LimitShow"] = data.LimitShow;
    json["ClickDisable"] = data.ClickDisable;
    // A virtual call: the derived record supplies the text from its own enum, so one helper serves
    // both records.
    json["AdvertismentType"] = data.AdvertismentType();
}
inline void ReadLimits(const nlohmann::json& json, AbstractAdTypeSettings& data) {
    core::utils::ReadField(json, "CooldownTimer", data.CooldownTimer);
    core::utils::ReadField(json, "LimitShow", data.LimitShow);
    core::utils::ReadField(json, "ClickDisable", data.ClickDisable);
}

inline void to_json(nlohmann::json& json, const AdTypeSettingsData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["AdType"], data.AdType);
    local["SpecialLink"] = data.SpecialLink;
    WriteLimits(local, data);
    // Assigned last, so whatever json held before is replaced whole rather than merged with the
    // new members.
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, AdTypeSettingsData& data) {
    // Only the enum is read leniently; the link and the limits go through the plain ReadField.
    ReadLenientField(json, "AdType", data.AdType);
    core::utils::ReadField(json, "SpecialLink", data.SpecialLink);
    ReadLimits(json, data);
}

inline void to_json(nlohmann::json& json, const IconTypeSettingsData& data) {
    nlohmann::json local = nlohmann::json::object();
    core::utils::WriteValue(local["IconType"], data.IconType);
    local["SpecialLink"] = data.SpecialLink;
    WriteLimits(local, data);
    json = std::move(local);
}
inline void from_json(const nlohmann::json& json, IconTypeSettingsData& data) {
    ReadLenientField(json, "IconType", data.IconType);
    core::utils::ReadField(json, "SpecialLink", data.SpecialLink);
    ReadLimits(json, data);
}

} // namespace krt::data
