#pragma once
#include "core/content/IContentService.h"
#include "engine/Trackable.h"

namespace core {

// The common base of the content services.
class AbstractPremiumContentService : public IContentService, public engine::Trackable {
public:
    ~AbstractPremiumContentService() override = default;
};

} // namespace core
