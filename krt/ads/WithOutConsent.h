#pragma once
#include "krt/ads/IAskForConsent.h"

namespace krt {

// For builds that never ask: the consent counts as answered, and the answer is no. Stores nothing.
class WithOutConsent final : public IAskForConsent {
public:
    bool ConsentExists() const override { return true; }
    bool ConsentResult() const override { return false; }
    void SetConsentResult(bool) override {}
    void ClearValues() override {}
};

} // namespace krt
