#include "krt/ads/AdShowingHandler.h"

namespace krt {

void AdShowingHandler::Show() {
    std::weak_ptr<AdShowingHandler> self = weak_from_this();
    engine::MainThreadDispatcher* dispatcher = &_dispatcher;
    _showed = _provider.OnShowed.Subscribe(
        [self, dispatcher](const std::string&, core::AdType type, const std::string&) {
            dispatcher->Post([self, type] {
                if (auto handler = self.lock()) handler->OnShowedReport(type);
            });
        });
    _failedShowed =
        _provider.OnFailedShowed.Subscribe([self, dispatcher](const std::string&, core::AdType type) {
            dispatcher->Post([self, type] {
                if (auto handler = self.lock()) handler->OnFailedShowedReport(type);
            });
        });
    _provider.Show(_type, _tag);
}

void AdShowingHandler::OnShowedReport(core::AdType type) {
    if (_ended || type != _type) return;
    End();
}

void AdShowingHandler::OnFailedShowedReport(core::AdType type) {
    if (_ended || type != _type) return;
    End();
    if (_onFailed) _onFailed(_provider, _type, _tag);
}

void AdShowingHandler::End() {
    _ended = true;
    _showed.Reset();
    _failedShowed.Reset();
}

} // namespace krt
