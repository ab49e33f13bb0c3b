#pragma once
#include "core/content/AbstractPremiumContentService.h"

// The build's advert setting; a build without adverts defines it as 0.
#ifndef GAME_ADS_ENABLED
#define GAME_ADS_ENABLED 1
#endif

namespace core {

// The content service of this product: a freemium build whose adverts follow one setting of the build.
class ContentService : public AbstractPremiumContentService {
public:
    static constexpr bool BuildAdsEnabled = GAME_ADS_ENABLED != 0;

    explicit ContentService(bool adsEnabled = BuildAdsEnabled) : _adsEnabled(adsEnabled) {}
    core::BuildType BuildType() const override { return core::BuildType::Freemium; }
    bool AdsEnabled() const override { return _adsEnabled; }

private:
    const bool _adsEnabled;
};

} // namespace core
