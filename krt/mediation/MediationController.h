#pragma once
#include "core/content/IContentService.h"
#include "core/content/IUserAge.h"
#include "core/debug/IDebugService.h"
#include "core/debug/RuntimeEnvironment.h"
#include "core/internet/IInternetConnection.h"
#include "engine/Component.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "krt/mediation/AbstractMediationAds.h"

#include <memory>
#include <random>

namespace core {
class LevelChanger;
}

namespace krt {
class KrtDataHolder;
}

namespace krt::mediation {

class MediationFactory;

// Starts the mediation once its record is there and an age is stored (or a scene starts loading), makes
// the adapters and one holder per advert type, then keeps zones loaded with an endless caching loop on
// game time: a pass, then a pause drawn from 30 to 60 seconds.
class MediationController final : public engine::Component,
                                  public engine::IInitializable,
                                  public engine::ITickable,
                                  public engine::IDisposable {
public:
    static constexpr double MinCacheRepeatTime = 30;
    static constexpr double MaxCacheRepeatTime = 60;

    // factory may be null: it is resolved from the container at the start (it needs this controller).
    MediationController(core::IUserAge* age, core::IDebugService& debug, core::IContentService& content,
                        core::IInternetConnection* internet, KrtDataHolder& data, core::LevelChanger* levelChanger,
                        engine::Container& container, core::RuntimeEnvironment environment);
    static MediationController& Create(engine::Container& container, engine::GameObject& object);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    bool WaterfallState() const { return _waterfallState; }
    void SetWaterfallState(bool state) { _waterfallState = state; }
    double CacheRepeateTime() const { return _cacheRepeateTime; }
    static constexpr bool IsTestMode = false;
    bool IsStarted() const { return _started; }

    MediationBanner* Banner() const { return _banner.get(); }
    MediationInterstitial* Interstitial() const { return _interstitial.get(); }
    MediationReward* Reward() const { return _reward.get(); }
    AbstractMediationAds* HolderOf(AdType type) const;
    IBannerZone* CurrentBanner() const { return _banner ? _banner->ShowedBannerZone() : nullptr; }

    engine::Event<> OnCache;

    // The waterfall of a holder, made with this controller's services.
    AbstractMediationAds::WaterfallMaker WaterfallMaker();

private:
    void OnMediationDataUpdated();
    void OnStartLoad();
    void Init();
    engine::Task CachingLoop();
    void Log(std::string_view message) const;

    core::IUserAge* _age;
    core::IDebugService& _debug;
    core::IContentService& _content;
    core::IInternetConnection* _internet;
    KrtDataHolder& _data;
    core::LevelChanger* _levelChanger;
    engine::Container& _container;
    core::RuntimeEnvironment _environment;

    std::unique_ptr<MediationBanner> _banner;
    std::unique_ptr<MediationInterstitial> _interstitial;
    std::unique_ptr<MediationReward> _reward;
    bool _waterfallState = true;
    double _cacheRepeateTime = 0;
    bool _started = false;
    std::mt19937 _random{std::random_device{}()};
    engine::Subscription _dataSub, _startLoadSub, _ageSub;
};

} // namespace krt::mediation
