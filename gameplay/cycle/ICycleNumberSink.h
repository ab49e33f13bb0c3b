#pragma once
#include <string>

namespace gameplay {

// Where the count of finished chains goes besides the preference store: the analytics user property
// CycleNumber. Told on every write, also of an unchanged value.
class ICycleNumberSink {
public:
    virtual ~ICycleNumberSink() = default;
    // value: the count as invariant decimal text.
    virtual void SetCycleNumber(const std::string& value) = 0;
};

} // namespace gameplay
