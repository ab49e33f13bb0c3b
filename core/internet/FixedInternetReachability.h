#pragma once
#include "core/internet/IInternetReachability.h"

namespace core {

// Reports what it is told: the stand-in until the device's own check is bound, and the double of tests.
class FixedInternetReachability final : public IInternetReachability {
public:
    explicit FixedInternetReachability(bool reachable = true) : _reachable(reachable) {}
    bool IsInternetReachable() const override { return _reachable; }
    void SetReachable(bool reachable) { _reachable = reachable; }

private:
    bool _reachable;
};

} // namespace core
