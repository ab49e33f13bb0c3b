#pragma once

namespace gameplay {

// An object the background counter makes pulse at the first tap on the empty background of a hopping
// level (a hexagon). Tap items need nothing: their BigPulse serves.
class IPulsingItem {
public:
    virtual ~IPulsingItem() = default;
    virtual void Pulse() = 0;
};

} // namespace gameplay
