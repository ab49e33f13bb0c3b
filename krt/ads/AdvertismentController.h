#pragma once
#include "core/analytics/AdType.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/content/IContentService.h"
#include "core/debug/IDebugService.h"
#include "engine/Component.h"
#include "engine/Container.h"
#include "engine/Dispatcher.h"
#include "engine/Guarded.h"
#include "krt/ads/AdShowingHandler.h"
#include "krt/ads/IAdBehavior.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace krt {

// The game's one entry to adverts, over one provider. Every provider report, from whatever thread, is
// posted to the main-thread dispatcher; in a later frame it is logged under "DEBUG_ADS" and raised as the
// facade's event, in the order the provider reported. Reports that arrive after Dispose are dropped.
class AdvertismentController final : public engine::Component,
                                     public core::IAdvertismentController,
                                     public engine::IInitializable,
                                     public engine::IDisposable {
public:
    // provider may be null: then nothing but a banner is available and nothing shows.
    AdvertismentController(core::IDebugService& debug, core::IContentService& content, IAdBehavior* provider,
                           engine::MainThreadDispatcher& dispatcher);

    // On `object`, with the bound IDebugService, IContentService and (when bound) IAdBehavior.
    static AdvertismentController& Create(engine::Container& container, engine::GameObject& object);

    // Subscribes to the provider, then starts at once (Init).
    void Initialize() override;
    void Dispose() override;

    // Starts the provider and raises OnAdvertismentInit("Master") on the calling thread.
    void Init();

    bool IsInitialized() const override { return _isInitialized; }
    bool IsAvailable(core::AdType type) const override;
    void Show(core::AdType type, const std::string& tag) override;
    void ShowForced(core::AdType type, const std::string& tag) override;
    void Show(core::AdType first, core::AdType second, const std::string& tag) override;

    void DebugMessage(std::string_view message);

private:
    template <class... A, class F>
    typename ConcurrentEvent<A...>::Subscription Relay(ConcurrentEvent<A...>& event, F onMain) {
        // Relayed calls end with this controller's life or its dispose, whichever comes first.
        return event.Subscribe([dispatcher = &_dispatcher, life = _relayLife.Token(), onMain](A... args) {
            dispatcher->Post(life, [onMain, captured = std::make_tuple(std::decay_t<A>(args)...)] {
                std::apply(onMain, captured);
            });
        });
    }
    void ShowGuarded(core::AdType type, const std::string& tag, AdShowingHandler::FailCallback onFailed);

    core::IDebugService& _debug;
    core::IContentService& _content;
    IAdBehavior* _provider;
    engine::MainThreadDispatcher& _dispatcher;
    bool _isInitialized = false;
    engine::LifeScope _relayLife;

    ConcurrentEvent<const std::string&>::Subscription _initSub;
    ConcurrentEvent<const std::string&, core::AdType>::Subscription _loadedSub, _closedSub, _finishedSub,
        _failedShowedSub, _clickedSub;
    ConcurrentEvent<const std::string&, core::AdType, const std::string&>::Subscription _failedLoadSub,
        _showedSub;
    ConcurrentEvent<const std::string&, const std::string&>::Subscription _rewardSub;
    std::vector<std::shared_ptr<AdShowingHandler>> _guardedShows;
};

} // namespace krt
