/*
 * Plain records for the team registry read from JSON: the registry holds teams, a team holds its
 * applications, and an application lists its bundle ids.
 */
#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string>
#include <vector>

namespace core {

enum class HalvornTeamId { PassiveAndBuffer = 0, ZQ1 = 1, ZQ2 = 2, ZQ3 = 3 };

struct HalvornApplicationData {
    std::string Tag;
    std::vector<std::string> BundleIds;
};

struct HalvornTeamData {
    std::string Tag;
    HalvornTeamId TeamId = HalvornTeamId::PassiveAndBuffer;
    std::vector<HalvornApplicationData> Applications;
};

struct HalvornData {
    std::vector<HalvornTeamData> Teams;
};

} // namespace core

// Has to stand before anything that instantiates EnumNames for this enum. A new enumerator needs
// an entry here and a larger array size.
template <> struct core::utils::EnumNames<core::HalvornTeamId> {
    static constexpr std::array<EnumMember<core::HalvornTeamId>, 4> Members{{
        {core::HalvornTeamId::PassiveAndBuffer, "PassiveAndBuffer"},
        {core::HalvornTeamId::ZQ1, "ZQ1"},
        {core::HalvornTeamId::ZQ2, "ZQ2"},
        {core::HalvornTeamId::ZQ3, "ZQ3"},
    }};
};

namespace core {
CORE_JSON_RECORD(HalvornApplicationData, Tag, BundleIds)
CORE_JSON_RECORD(HalvornTeamData, Tag, TeamId, Applications)
CORE_JSON_RECORD(HalvornData, Teams)
} // namespace core
