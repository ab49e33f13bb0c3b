#pragma once
#include "core/content/AbstractPremiumContentService.h"

namespace core {

// Adverts always run. Not bound in this product.
class AdsOnlyContentService : public AbstractPremiumContentService {
public:
    core::BuildType BuildType() const override { return core::BuildType::AdsOnly; }
    bool AdsEnabled() const override { return true; }
};

} // namespace core
