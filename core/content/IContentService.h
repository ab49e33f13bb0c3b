#pragma once
#include "core/content/BuildType.h"

namespace core {

// Which kind of build runs and whether adverts run. The answers are fixed for the whole run.
class IContentService {
public:
    virtual ~IContentService() = default;
    virtual core::BuildType BuildType() const = 0;
    virtual bool AdsEnabled() const = 0;
};

} // namespace core
