#pragma once
#include "core/analytics/AbstractEventsGroup.h"
#include "core/analytics/AdType.h"
#include "core/analytics/IAdvertismentController.h"
#include "engine/Event.h"

#include <string>
#include <string_view>

namespace core {

class FunnelsEventsGroup;

// Advert offers and takings per screen: "{screen}-{adtype}-show" and "{screen}-{adtype}-click", the advert
// type in lower case. An offer counts once per screen visit however often the screen offers it; a banner
// counts on every show and click.
class CrAdsEventsGroup final : public AbstractEventsGroup {
public:
    enum class Action { show = 0, click = 1 };

    CrAdsEventsGroup(BaseEventsSender& sender, IAdvertismentController& advertisment)
        : AbstractEventsGroup(sender), _advertisment(advertisment) {}

    std::string_view GroupTitle() const override { return "CR_ADS"; }

    // Listens to screen changes and to the advert facade from now on.
    void Subscribe(FunnelsEventsGroup& funnels);

    // An offer of an advert of this type on the current screen; banners are not offers.
    void ShowAdElement(AdType adType);

private:
    void OnShowed(AdType adType, const std::string& tag);
    void OnClicked(AdType adType);
    void Report(AdType adType, Action action);

    IAdvertismentController& _advertisment;
    std::string _cachedScreen;
    engine::Subscription _screenChanged, _showed, _clicked;
};

} // namespace core
