#pragma once
#include "engine/Dispatcher.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "krt/ads/IAdBehavior.h"

#include <vector>

namespace core {
class PopupManager;
}

namespace krt {

// The owners that keep the banner paused: listed popups, full-screen cross-promotion adverts, the gift
// icon. Each owner counts once; the provider hears of every change.
class AdvertismentBannerPause final : public engine::Trackable {
public:
    // popups may be null. The provider's cross-promotion reports may come on a network thread; they are
    // handed to the main thread, where the owner list lives.
    AdvertismentBannerPause(core::PopupManager* popups, IAdBehavior& provider, engine::MainThreadDispatcher& dispatcher);

    void Pause(const void* owner);
    void Resume(const void* owner);
    bool Paused() const { return !_lockObjects.empty(); }

private:
    void Refresh();
    void OnPopupGone();

    core::PopupManager* _popups;
    IAdBehavior& _provider;
    std::vector<const void*> _lockObjects;
    engine::Subscription _popupShow, _popupHide, _popupClose;
    ConcurrentEvent<const std::string&, core::AdType, const std::string&>::Subscription _showed;
    ConcurrentEvent<const std::string&, core::AdType>::Subscription _closed;
};

} // namespace krt
