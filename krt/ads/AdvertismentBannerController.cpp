/*
 * Shows or hides the banner on a timer that Tick drives. Show opens the gate once, and after that
 * SetRotationState switches the rotation on and off; until then every request to switch it is
 * ignored, even the provider's start report. HideBanners and the pause object stop the timer
 * without resetting it.
 */
#include "krt/ads/AdvertismentBannerController.h"

#include "engine/World.h"
#include "krt/ads/AdvertismentConsts.h"

namespace krt {

namespace {
constexpr engine::Color Red{1, 0, 0, 1};
}

AdvertismentBannerController::AdvertismentBannerController(core::IDebugService& debug, core::IContentService& content,
                                                           IAdBehavior* provider, core::PopupManager* popups,
                                                           engine::World& world)
    : _debug(debug), _content(content), _provider(provider), _popups(popups), _world(world) {}

void AdvertismentBannerController::Log(std::string_view message) const {
    _debug.Log(AdvertismentConsts::LogTag, message, Red);
}

void AdvertismentBannerController::Initialize() {
    _debug.Log(AdvertismentConsts::LogTag, "AdvertismentBannerController start initialize");
    if (!_provider) return;
    // The provider may report its start on a network thread: the rotation's state is the main thread's.
    _initSub = _provider->OnAdvertismentInit.Subscribe([this, d = &_world.Dispatcher(), life = _world.LifeToken()](const std::string&) {
        d->Post(life, [this] { SetRotationState(true); });
    });
    _bannerPause = std::make_unique<AdvertismentBannerPause>(_popups, *_provider, _world.Dispatcher());
}

void AdvertismentBannerController::Dispose() {
    _initSub.Reset();
    _bannerPause.reset();
}

void AdvertismentBannerController::Show() {
    if (_content.BuildType() == core::BuildType::Premium || !_content.AdsEnabled() || _initiated) return;
    Log("Banner show");
    // Must be set before SetRotationState, which returns at once while it is false. Nothing clears
    // it, so a second Show does nothing, even after HideBanners.
    _initiated = true;
    SetRotationState(true);
}

void AdvertismentBannerController::HideBanners() {
    Log("Banner hide");
    if (_provider) _provider->Hide(core::AdType::Banner);
    SetRotationState(false);
}

void AdvertismentBannerController::SetRotationState(bool enabled) {
    if (!_initiated) return;
    _rotationEnabled = enabled;
    Log(enabled ? "Banner rotation statred" : "Banner rotation stoped");
}

void AdvertismentBannerController::Tick() {
    // Paused time does not count: with 20 s gone, the next turn comes 13 s after the pause ends.
    if (!_provider || !_rotationEnabled || (_bannerPause && _bannerPause->Paused())) return;
    _timer += _world.GetTime().deltaTime;
    // The timer starts at the full 33 s, so the first unpaused tick after Show passes at once;
    // later turns wait the whole interval.
    if (_timer < BannerRotationTime) return;
    _timer = 0;
    if (_provider->IsAvailable(core::AdType::Banner))
        _provider->Show(core::AdType::Banner, "");
    else
        _provider->Hide(core::AdType::Banner);
}

} // namespace krt
