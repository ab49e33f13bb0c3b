#pragma once
#include "core/analytics/AdType.h"
#include "engine/Dispatcher.h"
#include "krt/ads/IAdBehavior.h"

#include <functional>
#include <memory>
#include <string>

namespace krt {

// One guarded show: it listens to the provider directly until the provider reports the advert of its type
// shown (the end) or failed to show (the failure callback, then the end). Reports of other types are
// ignored. The provider may report on a network thread, which only posts the report to the main thread:
// the handler's state and the callback are touched there alone.
class AdShowingHandler : public std::enable_shared_from_this<AdShowingHandler> {
public:
    using FailCallback =
        std::function<void(IAdBehavior& provider, core::AdType type, const std::string& tag)>;

    AdShowingHandler(IAdBehavior& provider, core::AdType type, std::string tag, FailCallback onFailed,
                     engine::MainThreadDispatcher& dispatcher)
        : _provider(provider), _type(type), _tag(std::move(tag)), _onFailed(std::move(onFailed)),
          _dispatcher(dispatcher) {}
    AdShowingHandler(const AdShowingHandler&) = delete;
    AdShowingHandler& operator=(const AdShowingHandler&) = delete;

    // Subscribes, then asks the provider to show. Call once, on a handler held by a shared_ptr; reports
    // that arrive after the handler is gone are dropped.
    void Show();

    bool IsEnded() const { return _ended; }
    core::AdType Type() const { return _type; }
    const std::string& Tag() const { return _tag; }

private:
    void OnShowedReport(core::AdType type);
    void OnFailedShowedReport(core::AdType type);
    void End();

    IAdBehavior& _provider;
    const core::AdType _type;
    const std::string _tag;
    FailCallback _onFailed;
    engine::MainThreadDispatcher& _dispatcher;
    bool _ended = false;
    ConcurrentEvent<const std::string&, core::AdType, const std::string&>::Subscription _showed;
    ConcurrentEvent<const std::string&, core::AdType>::Subscription _failedShowed;
};

} // namespace krt
