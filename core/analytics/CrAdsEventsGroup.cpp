/*
 * Turns advert offers and the advert controller's events into texts that name the current screen.
 * Offers arrive through ShowAdElement, shows and clicks through the handlers set in Subscribe, and
 * both paths end in Report. The remembered screen holds back repeated offers until a screen change
 * clears it.
 */
#include "core/analytics/CrAdsEventsGroup.h"

#include "core/analytics/FunnelsEventsGroup.h"

namespace core {

void CrAdsEventsGroup::Subscribe(FunnelsEventsGroup& funnels) {
    // Without this, an offer on a screen the user left and came back to would be taken for a
    // repeat.
    _screenChanged = funnels.OnChangeScreen.Subscribe([this] { _cachedScreen.clear(); });
    _showed = _advertisment.OnShowed.Subscribe(
        [this](const std::string&, AdType type, const std::string& tag) { OnShowed(type, tag); });
    _clicked =
        _advertisment.OnClicked.Subscribe([this](const std::string&, AdType type) { OnClicked(type); });
}

void CrAdsEventsGroup::ShowAdElement(AdType adType) {
    if (adType == AdType::Banner) return;
    const std::string& screen = GetScreenId();
    // Before the first screen both texts are empty, so an offer made then is not reported.
    if (_cachedScreen == screen) return;
    _cachedScreen = screen;
    Report(adType, Action::show);
}

void CrAdsEventsGroup::OnShowed(AdType adType, const std::string& tag) {
    if (adType == AdType::Interstitial || adType == AdType::Rewarded) {
        // A tag means the user took an offer; an interstitial shown on the game's own account has none.
        if (!tag.empty()) Report(adType, Action::click);
    } else if (adType == AdType::Banner) {
        Report(adType, Action::show);
    }
}

void CrAdsEventsGroup::OnClicked(AdType adType) {
    if (adType == AdType::Banner) Report(adType, Action::click);
}

void CrAdsEventsGroup::Report(AdType adType, Action action) {
    std::string type(AdTypeName(adType));
    // Lowers ASCII letters only, which covers the advert type names: Rewarded on screen "Practice"
    // gives "Practice-rewarded-click".
    for (char& c : type)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    LogEvent(GetScreenId() + "-" + type + (action == Action::show ? "-show" : "-click"));
}

} // namespace core
