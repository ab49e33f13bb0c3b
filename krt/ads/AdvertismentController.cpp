/*
 * Puts the game's advert calls in front of a single optional provider and turns the provider's
 * reports into the facade's own events. Initialize wires one relay per provider event and then
 * starts the provider; Dispose cuts the relays and drops the pending guarded shows. Plain shows go
 * directly to the provider, while the two-type show goes through an AdShowingHandler, whose
 * failure callback falls back to the second type.
 */
#include "krt/ads/AdvertismentController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"

#include <algorithm>

namespace krt {

using core::AdType;

namespace {
std::string Name(AdType type) {
    return std::string(core::AdTypeName(type));
}
} // namespace

AdvertismentController::AdvertismentController(core::IDebugService& debug, core::IContentService& content,
                                               IAdBehavior* provider,
                                               engine::MainThreadDispatcher& dispatcher)
    : _debug(debug), _content(content), _provider(provider), _dispatcher(dispatcher) {}

AdvertismentController& AdvertismentController::Create(engine::Container& container,
                                                       engine::GameObject& object) {
    // TryResolve lets the provider be absent, which the methods below handle as a null pointer;
    // the debug and content services are required.
    return object.AddComponent<AdvertismentController>(
        container.Resolve<core::IDebugService>(), container.Resolve<core::IContentService>(),
        container.TryResolve<IAdBehavior>(), object.GetWorld().Dispatcher());
}

void AdvertismentController::Initialize() {
    if (_provider) {
        IAdBehavior& p = *_provider;
        _initSub = Relay(p.OnAdvertismentInit, [this](const std::string& id) {
            DebugMessage(id + " initialized");
            OnAdvertismentInit.Raise(id);
        });
        _clickedSub = Relay(p.OnClicked, [this](const std::string& id, AdType type) {
            DebugMessage(id + " On click: " + Name(type));
            OnClicked.Raise(id, type);
        });
        _closedSub = Relay(p.OnClosed, [this](const std::string& id, AdType type) {
            DebugMessage(id + " on closed: " + Name(type));
            OnClosed.Raise(id, type);
        });
        // The error text ends in the log: the facade's OnFailedLoad carries only the id and the
        // type.
        _failedLoadSub =
            Relay(p.OnFailedLoad, [this](const std::string& id, AdType type, const std::string& error) {
                DebugMessage(id + " on failed load: " + Name(type) + " with error: " + error);
                OnFailedLoad.Raise(id, type);
            });
        _finishedSub = Relay(p.OnFinished, [this](const std::string& id, AdType type) {
            DebugMessage(id + " on finished: " + Name(type));
            OnFinished.Raise(id, type);
        });
        _loadedSub = Relay(p.OnLoaded, [this](const std::string& id, AdType type) {
            DebugMessage(id + " on loaded: " + Name(type));
            OnLoaded.Raise(id, type);
        });
        _showedSub = Relay(p.OnShowed, [this](const std::string& id, AdType type, const std::string& tag) {
            DebugMessage(id + " on showed: " + Name(type));
            OnShowed.Raise(id, type, tag);
        });
        _failedShowedSub = Relay(p.OnFailedShowed, [this](const std::string& id, AdType type) {
            DebugMessage(id + " on failed showed: " + Name(type));
            OnFailedShowed.Raise(id, type);
        });
        _rewardSub = Relay(p.OnRewardRecieved, [this](const std::string& id, const std::string& tag) {
            DebugMessage(id + " reward recieved: " + tag);
            OnRewardRecieved.Raise(id, tag);
        });
    }
    // Runs after the relays are in place, so reports the provider makes while starting are not
    // missed.
    Init();
}

void AdvertismentController::Dispose() {
    // Ending the life first drops reports that are already posted but not yet run; the resets
    // below stop new ones from being posted.
    _relayLife.End();
    _initSub.Reset();
    _loadedSub.Reset();
    _failedLoadSub.Reset();
    _closedSub.Reset();
    _finishedSub.Reset();
    _showedSub.Reset();
    _failedShowedSub.Reset();
    _clickedSub.Reset();
    _rewardSub.Reset();
    // Releasing the handlers also ends their subscriptions, and with them the fallback to a second
    // type.
    _guardedShows.clear();
}

void AdvertismentController::Init() {
    DebugMessage("AdvertismentController start initiating...");
    if (_provider) _provider->Init();
    // Means that Init has run, not that the provider is ready: it is set without a provider too,
    // and the provider's own init reports come later through the relay.
    _isInitialized = true;
    OnAdvertismentInit.Raise("Master");
}

bool AdvertismentController::IsAvailable(AdType type) const {
    // A banner is answered without asking the provider, even when there is none.
    if (type == AdType::Banner) return true;
    return _provider && _provider->IsAvailable(type);
}

// The content service's switch is checked here and in the two-type show; ShowForced skips it.
void AdvertismentController::Show(AdType type, const std::string& tag) {
    if (!_content.AdsEnabled()) return;
    ShowForced(type, tag);
}

void AdvertismentController::ShowForced(AdType type, const std::string& tag) {
    if (type == AdType::Banner || !_provider) return;
    _provider->Show(type, tag);
}

// Tries the first type and keeps the second in reserve. If the first is unavailable, the second is
// shown at once; if the first is available but then fails to show, the callback shows the second
// with the same tag. With neither available nothing happens.
void AdvertismentController::Show(AdType first, AdType second, const std::string& tag) {
    if (!_content.AdsEnabled() || !_provider) return;
    if (first == AdType::Banner || second == AdType::Banner) {
        engine::LogError("AdvertismentController",
                         "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает баннера!");
        return;
    }
    // Equal types are logged but not refused: the show goes on, with the type as its own fallback.
    if (first == second)
        engine::LogError(
            "AdvertismentController",
            "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает одинковые AdType");
    if (IsAvailable(first)) {
        ShowGuarded(first, tag, [this, second](IAdBehavior&, AdType, const std::string& failedTag) {
            // Availability is asked again because it may have changed since the request. The
            // second show is a plain one, so its own failure starts no further fallback, and it
            // checks AdsEnabled afresh.
            if (IsAvailable(second)) Show(second, failedTag);
        });
    } else if (IsAvailable(second)) {
        Show(second, tag);
    }
}

// Needs a provider, since it is dereferenced here; the two-type Show has checked that before
// calling.
void AdvertismentController::ShowGuarded(AdType type, const std::string& tag,
                                         AdShowingHandler::FailCallback onFailed) {
    // Ended handlers stay in the list until the next guarded show or Dispose, so no handler is
    // removed from within its own report.
    std::erase_if(_guardedShows, [](const auto& handler) { return handler->IsEnded(); });
    auto handler =
        std::make_shared<AdShowingHandler>(*_provider, type, tag, std::move(onFailed), _dispatcher);
    // The list's reference keeps the handler alive after this function returns. Without it the
    // handler would be destroyed and its reports dropped.
    _guardedShows.push_back(handler);
    handler->Show();
}

void AdvertismentController::DebugMessage(std::string_view message) {
    _debug.Log(AdvertismentConsts::LogTag, message);
}

} // namespace krt
