#pragma once
#include "core/files/JsonSettings.h"

#include <array>

namespace gameplay {

// Whether a sub-category is open at once (Free) or opens after a rewarded advert (Ads).
enum class ContentType { None = 0, Free = 1, Ads = 2 };

// Only an advert sub-category waits for anything; None counts as open too.
constexpr bool IsOpenContent(ContentType type) {
    return type != ContentType::Ads;
}

} // namespace gameplay

// Log lines and analytics name the members.
template <> struct core::utils::EnumNames<gameplay::ContentType> {
    static constexpr std::array<EnumMember<gameplay::ContentType>, 3> Members{{
        {gameplay::ContentType::None, "None"},
        {gameplay::ContentType::Free, "Free"},
        {gameplay::ContentType::Ads, "Ads"},
    }};
};
