#pragma once
#include "core/content/AbstractPremiumContentService.h"

namespace core {

// Everything open, no adverts. Not bound in this product.
class PremiumContentService : public AbstractPremiumContentService {
public:
    core::BuildType BuildType() const override { return core::BuildType::Premium; }
    bool AdsEnabled() const override { return false; }
};

} // namespace core
