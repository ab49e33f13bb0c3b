#pragma once

namespace core {

// What the device reports about its network: reachable by any means (carrier data or local network).
// Asked anew at every check; answering must not block the frame.
class IInternetReachability {
public:
    virtual ~IInternetReachability() = default;
    virtual bool IsInternetReachable() const = 0;
};

} // namespace core
