#pragma once
#include "core/analytics/AdType.h"
#include "core/files/JsonSettings.h"

#include <array>

namespace krt {

// The platform a document describes and the app runs as.
enum class Platform { Unknown = 0, Android = 1, iOS = 2 };

// Whether a promoted app's banner creative is a still image or a video.
enum class CrosspromoAdContentType { Image = 0, Video = 1 };

enum class CrosspromoIconType { Unknown = 0, Small = 1, Big = 2, WinPopup = 3 };

// The first half of every advert id "{network}<{zone}>" and the value of a zone's "Network".
enum class MediationNetwork {
    Unknown = 0,
    CrosspromoBackFill = 1,
    CrosspromoFeatured = 2,
    Yandex = 10,
    AdMob = 11,
    UnityAds = 12,
    IronSource = 13,
    Kidoz = 14,
    Vungle = 15,
    IronSourceMediation = 100,
};

using core::AdType;

} // namespace krt

template <> struct core::utils::EnumNames<krt::Platform> {
    static constexpr std::array<EnumMember<krt::Platform>, 3> Members{{
        {krt::Platform::Unknown, "Unknown"},
        {krt::Platform::Android, "Android"},
        {krt::Platform::iOS, "iOS"},
    }};
};

template <> struct core::utils::EnumNames<krt::CrosspromoAdContentType> {
    static constexpr std::array<EnumMember<krt::CrosspromoAdContentType>, 2> Members{{
        {krt::CrosspromoAdContentType::Image, "Image"},
        {krt::CrosspromoAdContentType::Video, "Video"},
    }};
};

template <> struct core::utils::EnumNames<krt::CrosspromoIconType> {
    static constexpr std::array<EnumMember<krt::CrosspromoIconType>, 4> Members{{
        {krt::CrosspromoIconType::Unknown, "Unknown"},
        {krt::CrosspromoIconType::Small, "Small"},
        {krt::CrosspromoIconType::Big, "Big"},
        {krt::CrosspromoIconType::WinPopup, "WinPopup"},
    }};
};

template <> struct core::utils::EnumNames<krt::MediationNetwork> {
    static constexpr std::array<EnumMember<krt::MediationNetwork>, 10> Members{{
        {krt::MediationNetwork::Unknown, "Unknown"},
        {krt::MediationNetwork::CrosspromoBackFill, "CrosspromoBackFill"},
        {krt::MediationNetwork::CrosspromoFeatured, "CrosspromoFeatured"},
        {krt::MediationNetwork::Yandex, "Yandex"},
        {krt::MediationNetwork::AdMob, "AdMob"},
        {krt::MediationNetwork::UnityAds, "UnityAds"},
        {krt::MediationNetwork::IronSource, "IronSource"},
        {krt::MediationNetwork::Kidoz, "Kidoz"},
        {krt::MediationNetwork::Vungle, "Vungle"},
        {krt::MediationNetwork::IronSourceMediation, "IronSourceMediation"},
    }};
};
