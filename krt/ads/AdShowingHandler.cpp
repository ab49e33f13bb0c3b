/*
 * Carries one show from request to outcome: it subscribes, asks the provider, and lets the first
 * matching report on the main thread end it.
 */
#include "krt/ads/AdShowingHandler.h"

namespace krt {

void AdShowingHandler::Show() {
    // The reports arrive on the provider's threads; each is dropped if this handler is gone by then.
    std::weak_ptr<void> life = weak_from_this();
    engine::MainThreadDispatcher* dispatcher = &_dispatcher;
    _showed = _provider.OnShowed.Subscribe(
        [this, life, dispatcher](const std::string&, core::AdType type, const std::string&) {
            dispatcher->Post(life, [this, type] { OnShowedReport(type); });
        });
    _failedShowed =
        _provider.OnFailedShowed.Subscribe([this, life, dispatcher](const std::string&, core::AdType type) {
            dispatcher->Post(life, [this, type] { OnFailedShowedReport(type); });
        });
    // Asked last, so a report raised from inside this call already finds both subscriptions.
    _provider.Show(_type, _tag);
}

void AdShowingHandler::OnShowedReport(core::AdType type) {
    if (_ended || type != _type) return;
    End();
}

void AdShowingHandler::OnFailedShowedReport(core::AdType type) {
    // Dropping the subscriptions does not recall a report already posted, so a second one can
    // still get here.
    if (_ended || type != _type) return;
    // Ended before the callback runs, so whatever it starts already sees this show as finished.
    End();
    if (_onFailed) _onFailed(_provider, _type, _tag);
}

void AdShowingHandler::End() {
    _ended = true;
    _showed.Reset();
    _failedShowed.Reset();
}

} // namespace krt
