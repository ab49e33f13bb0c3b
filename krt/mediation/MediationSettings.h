/*
 * Holds the fixed settings of the mediation: per advert type, how many loaded zones a pass aims at
 * and whether caching is automatic, plus the banner position.
 */
#pragma once
#include "krt/data/KrtEnums.h"
#include "krt/mediation/MediationWaterfallSettings.h"

#include <map>

namespace krt {

enum class BannerPosition { Top = 0, Bottom = 1 };

} // namespace krt

namespace krt::mediation {

struct MediationSettings {
    static const std::map<AdType, MediationWaterfallSettings>& WaterfallsSettings() {
        static const std::map<AdType, MediationWaterfallSettings> settings{
            {AdType::Banner, {2, true}},
            {AdType::Interstitial, {2, true}},
            {AdType::Rewarded, {2, true}},
        };
        return settings;
    }
    static MediationWaterfallSettings SettingsOf(AdType type) {
        const auto& all = WaterfallsSettings();
        auto it = all.find(type);
        // A type without an entry gets the struct's defaults, two zones and automatic caching, the
        // same values the listed types have.
        return it == all.end() ? MediationWaterfallSettings{} : it->second;
    }
    static constexpr BannerPosition Position = BannerPosition::Bottom;
    static constexpr bool DisableCacheOnDisableAds = true;
};

} // namespace krt::mediation
