/*
 * Pauses the provider's banner while at least one owner holds a lock. Owners are bare addresses
 * used as keys: popup events lock under the popup manager's address, cross-promotion shows and
 * closes under the provider's, and outside callers can pass their own. Pause and Resume both end
 * in Refresh, which passes the combined state on.
 */
#include "krt/ads/AdvertismentBannerPause.h"

#include "core/popups/PopupManager.h"
#include "krt/ads/AdvertismentSettings.h"

#include <algorithm>

namespace krt {

using core::AdType;

namespace {
// Matches a case-sensitive substring of the id; a banner never counts, whatever its id.
bool IsCrosspromoFullScreen(const std::string& id, AdType type) {
    return (type == AdType::Interstitial || type == AdType::Rewarded) && id.find("Crosspromo") != std::string::npos;
}
} // namespace

AdvertismentBannerPause::AdvertismentBannerPause(core::PopupManager* popups, IAdBehavior& provider,
                                                 engine::MainThreadDispatcher& dispatcher)
    : _popups(popups), _provider(provider) {
    if (_popups) {
        _popupShow = _popups->OnPopupShow.Subscribe([this](core::PopupId id) {
            if (AdvertismentSettings::HidesBanner(id)) Pause(_popups);
        });
        _popupHide = _popups->OnPopupHide.Subscribe([this](core::PopupId) { OnPopupGone(); });
        _popupClose = _popups->OnPopupClose.Subscribe([this](core::PopupId) { OnPopupGone(); });
    }
    const void* providerOwner = &_provider;
    _showed = _provider.OnShowed.Subscribe(
        [this, d = &dispatcher, life = LifeToken(), providerOwner](const std::string& id, AdType type, const std::string&) {
            if (IsCrosspromoFullScreen(id, type)) d->Post(life, [this, providerOwner] { Pause(providerOwner); });
        });
    _closed = _provider.OnClosed.Subscribe(
        [this, d = &dispatcher, life = LifeToken(), providerOwner](const std::string& id, AdType type) {
            if (IsCrosspromoFullScreen(id, type)) d->Post(life, [this, providerOwner] { Resume(providerOwner); });
        });
}

// Reached only through subscriptions made when _popups is set, so it needs no null check.
void AdvertismentBannerPause::OnPopupGone() {
    if (!_popups->IsAnyPopupsOpened() || !AdvertismentSettings::HidesBanner(_popups->LastPopupId())) Resume(_popups);
}

void AdvertismentBannerPause::Pause(const void* owner) {
    // Locks do not nest: after two Pause calls by one owner a single Resume frees it, while other
    // owners' locks stay.
    if (std::find(_lockObjects.begin(), _lockObjects.end(), owner) == _lockObjects.end()) _lockObjects.push_back(owner);
    Refresh();
}

void AdvertismentBannerPause::Resume(const void* owner) {
    std::erase(_lockObjects, owner);
    Refresh();
}

void AdvertismentBannerPause::Refresh() {
    // Called even when nothing changed, such as on a Resume by an owner with no lock.
    _provider.SetBannerPause(Paused());
}

} // namespace krt
