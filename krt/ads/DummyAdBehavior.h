#pragma once
#include "krt/ads/IAdBehavior.h"

namespace krt {

// A provider with no adverts at all; it never reports anything.
class DummyAdBehavior final : public IAdBehavior {
public:
    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(core::AdType) override { return false; }
    void Show(core::AdType, const std::string&) override {}
    void Hide(core::AdType) override {}
    void SetBannerPause(bool) override {}
};

} // namespace krt
