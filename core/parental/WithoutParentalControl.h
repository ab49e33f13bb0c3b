#pragma once
#include "core/parental/IParentalControl.h"

namespace core {

// The gate that never asks: every transition runs at once and no result is ever reported. Bound until the
// question gate takes its place.
class WithoutParentalControl : public IParentalControl {
public:
    engine::Event<bool>& OnParentalControlResult() override { return _onParentalControlResult; }
    std::string Question() const override { return {}; }
    void ControlTransition(std::function<void()> transition, ParentalControlShowMode /*showMode*/) override {
        if (transition) transition();
    }

private:
    engine::Event<bool> _onParentalControlResult;
};

} // namespace core
