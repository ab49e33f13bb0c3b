/*
 * Fixes a user property id and an advert type at compile time, so one template yields the three
 * counters while the counting itself stays in the base class.
 */
#pragma once
#include "core/analytics/AbstractAdsCounterProperty.h"
#include "engine/Container.h"

#include <memory>

namespace core {

// The counter of one advert type under one user property.
template <AnalyticsUserPropertyId Id, AdType Counted>
class AdsCounterProperty final : public AbstractAdsCounterProperty {
public:
    using AbstractAdsCounterProperty::AbstractAdsCounterProperty;

    // CreateProperty in the factory calls this and then Init. The property keeps references to
    // what the container resolves, so those objects must outlive it.
    static std::unique_ptr<AdsCounterProperty> Create(engine::Container& c) {
        return std::make_unique<AdsCounterProperty>(
            c.Resolve<IDebugService>(), c.Resolve<IAnalyticsService>(), c.Resolve<IAdvertismentController>(),
            c.Resolve<engine::PreferenceStore>());
    }

    AnalyticsUserPropertyId Property() const override { return Id; }
    AdType CountedAdType() const override { return Counted; }
};

using BannerCounterProperty = AdsCounterProperty<AnalyticsUserPropertyId::BannersPerUser, AdType::Banner>;
using InterstitialCounterProperty =
    AdsCounterProperty<AnalyticsUserPropertyId::InterstitialsPerUser, AdType::Interstitial>;
using RewardCounterProperty = AdsCounterProperty<AnalyticsUserPropertyId::RewardsPerUser, AdType::Rewarded>;

} // namespace core
