#pragma once
#include "krt/ads/IAdBehavior.h"

#include <string>

namespace krt {

// A provider that is one of several; nothing implements it yet.
class ISubAdBehavior : public IAdBehavior {
public:
    virtual std::string AdBehaviorId() const = 0;
    virtual bool IsEnabled() const = 0;
};

} // namespace krt
