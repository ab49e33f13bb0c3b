#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string_view>

namespace core {

// The kinds of advert. The member names are stored and sent: log lines, preference keys, server paths and
// analytics texts use them, so they never change.
enum class AdType { Unknown = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

} // namespace core

template <> struct core::utils::EnumNames<core::AdType> {
    static constexpr std::array<EnumMember<core::AdType>, 4> Members{{
        {core::AdType::Unknown, "Unknown"},
        {core::AdType::Banner, "Banner"},
        {core::AdType::Interstitial, "Interstitial"},
        {core::AdType::Rewarded, "Rewarded"},
    }};
};

namespace core {

constexpr std::string_view AdTypeName(AdType type) {
    return utils::EnumName(type);
}

} // namespace core
