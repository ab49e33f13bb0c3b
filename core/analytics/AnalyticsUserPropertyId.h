#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string_view>

namespace core {

// The member name is the user property's name at the analytics SDK and the suffix of the advert
// counters' preference keys, so the names never change.
enum class AnalyticsUserPropertyId {
    Language = 0,
    CycleNumber = 1,
    BannersPerUser = 10,
    InterstitialsPerUser = 11,
    RewardsPerUser = 12,
};

} // namespace core

template <> struct core::utils::EnumNames<core::AnalyticsUserPropertyId> {
    static constexpr std::array<EnumMember<core::AnalyticsUserPropertyId>, 5> Members{{
        {core::AnalyticsUserPropertyId::Language, "Language"},
        {core::AnalyticsUserPropertyId::CycleNumber, "CycleNumber"},
        {core::AnalyticsUserPropertyId::BannersPerUser, "BannersPerUser"},
        {core::AnalyticsUserPropertyId::InterstitialsPerUser, "InterstitialsPerUser"},
        {core::AnalyticsUserPropertyId::RewardsPerUser, "RewardsPerUser"},
    }};
};

namespace core {

constexpr std::string_view AnalyticsUserPropertyName(AnalyticsUserPropertyId id) {
    return utils::EnumName(id);
}

} // namespace core
