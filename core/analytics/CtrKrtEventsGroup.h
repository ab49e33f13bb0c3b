#pragma once
#include "core/analytics/AbstractEventsGroup.h"

#include <string_view>

namespace core {

// Shows and clicks of the cross-promotion adverts and icons: "{what}-Show", "{what}-Click", where the
// caller names what.
class CtrKrtEventsGroup final : public AbstractEventsGroup {
public:
    enum class Action { Show = 0, Click = 1 };

    using AbstractEventsGroup::AbstractEventsGroup;

    std::string_view GroupTitle() const override { return "CTR_KRT"; }

    void ShowAd(std::string_view adType) { Report(adType, Action::Show); }
    void ClickAd(std::string_view adType) { Report(adType, Action::Click); }
    void ShowIcon(std::string_view iconType) { Report(iconType, Action::Show); }
    void ClickIcon(std::string_view iconType) { Report(iconType, Action::Click); }

private:
    void Report(std::string_view what, Action action);
};

} // namespace core
