#pragma once
#include "core/ads/IAdvertismentVersionHolder.h"

#include <string>

namespace krt::mediation {

// What the debug panel shows of the adapters: name and version of each.
using IAdvertismentVersionHolder = core::IAdvertismentVersionHolder;

class AbstractAdapterVersionHolder {
public:
    virtual ~AbstractAdapterVersionHolder() = default;
    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;
};

class AdMobAdapterVersionHolder final : public AbstractAdapterVersionHolder {
public:
    std::string Name() const override { return "AdMob"; }
    std::string Version() const override { return "6.0.0"; }
};

class IronSourceAdapterVersionHolder final : public AbstractAdapterVersionHolder {
public:
    std::string Name() const override { return "IronSource"; }
    std::string Version() const override { return "7.1.6-r"; }
};

// Reports the version of the network library in use.
class UnityAdsAdapterVersionHolder final : public AbstractAdapterVersionHolder {
public:
    std::string Name() const override { return "UnityAds"; }
    std::string Version() const override;
};

} // namespace krt::mediation
