/*
 * Gives each build kind a fixed number and a text name.
 */
#pragma once
#include "core/files/JsonSettings.h"

#include <array>

namespace core {

enum class BuildType { Freemium = 0, Premium = 1, AdsOnly = 2 };

} // namespace core

template <> struct core::utils::EnumNames<core::BuildType> {
    // The size is written out, so a new kind needs an entry and a larger count.
    static constexpr std::array<EnumMember<core::BuildType>, 3> Members{{
        {core::BuildType::Freemium, "Freemium"},
        {core::BuildType::Premium, "Premium"},
        {core::BuildType::AdsOnly, "AdsOnly"},
    }};
};
