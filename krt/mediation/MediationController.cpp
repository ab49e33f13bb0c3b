/*
 * Starts mediation once, when the configuration record and the player's age are there or when a
 * level begins to load, and then keeps adverts cached. Initialize subscribes to the two triggers,
 * and both end in Init, where _started lets only the first through. Init creates the adapters,
 * then one holder per advert type, then the caching loop. The loop asks the holders to load at
 * random intervals, while Tick moves their waterfalls on. Dispose undoes the subscriptions before
 * it frees the holders.
 */
#include "krt/mediation/MediationController.h"

#include "core/scenes/LevelChanger.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/mediation/MediationFactory.h"

#include <set>

namespace krt::mediation {

MediationController::MediationController(core::IUserAge* age, core::IDebugService& debug,
                                         core::IContentService& content, core::IInternetConnection* internet,
                                         KrtDataHolder& data, core::LevelChanger* levelChanger,
                                         engine::Container& container, core::RuntimeEnvironment environment)
    : _age(age), _debug(debug), _content(content), _internet(internet), _data(data), _levelChanger(levelChanger),
      _container(container), _environment(environment) {}

// The age, internet, level and device services are optional. Without a device the environment is
// taken from the build itself.
MediationController& MediationController::Create(engine::Container& container, engine::GameObject& object) {
    auto* device = container.TryResolve<engine::DeviceServices>();
    return object.AddComponent<MediationController>(
        container.TryResolve<core::IUserAge>(), container.Resolve<core::IDebugService>(),
        container.Resolve<core::IContentService>(), container.TryResolve<core::IInternetConnection>(),
        container.Resolve<KrtDataHolder>(), container.TryResolve<core::LevelChanger>(), container,
        device ? core::RuntimeEnvironment::Of(*device) : core::RuntimeEnvironment::ThisBuild());
}

void MediationController::Log(std::string_view message) const {
    _debug.Log(AdvertismentConsts::LogTag, message);
}

void MediationController::Initialize() {
    // The callbacks hold `this`, so the subscriptions are kept as members and Dispose ends them.
    _dataSub = _data.OnMediationDataUpdated.Subscribe([this] { OnMediationDataUpdated(); });
    if (_levelChanger) _startLoadSub = _levelChanger->OnStartLoad.Subscribe([this](core::LevelId) { OnStartLoad(); });
}

void MediationController::Dispose() {
    // Subscriptions end first, so no event can start Init while the holders are being freed.
    _dataSub.Reset();
    _startLoadSub.Reset();
    _ageSub.Reset();
    // Zones go before the adapters and the network, so no late answer reaches them.
    _banner.reset();
    _interstitial.reset();
    _reward.reset();
}

void MediationController::OnMediationDataUpdated() {
    if (_started) return;
    // With no age service there is nothing to wait for, and mediation starts at once.
    if (!_age || _age->AgeExists()) {
        Init();
        return;
    }
    // The record may be updated again while the age is still awaited; a second subscription isn't
    // needed.
    if (_ageSub.Active()) return;
    _ageSub = _age->OnAgeUpdate.Subscribe([this] {
        // An update may come without an age being set; the subscription then stays and waits for
        // the next one.
        if (!_age->AgeExists()) return;
        _ageSub.Reset();
        Init();
    });
}

void MediationController::OnStartLoad() {
    // Doesn't ask for the age: once the record is there, a level load starts mediation even if the
    // age is still awaited.
    if (_data.MediationData()) Init();
}

// The maker runs later, when a holder first needs its waterfall. Each waterfall is handed this
// controller by reference, so the holders must be freed before the controller is.
AbstractMediationAds::WaterfallMaker MediationController::WaterfallMaker() {
    return [this](const AbstractMediationAds::Zones& zones, AdType type, double timeout,
                  MediationWaterfallSettings settings) {
        return std::make_unique<MediationWaterfall>(zones, type, timeout, settings, _debug, *this, GetWorld(),
                                                    _environment);
    };
}

// Null for a type whose holder wasn't made, as well as for types without a holder.
AbstractMediationAds* MediationController::HolderOf(AdType type) const {
    switch (type) {
    case AdType::Banner: return _banner.get();
    case AdType::Interstitial: return _interstitial.get();
    case AdType::Rewarded: return _reward.get();
    default: return nullptr;
    }
}

void MediationController::Init() {
    if (_started) return;
    // Set before the adverts check, so a start with adverts off also counts: enabling them later
    // doesn't run Init again.
    _started = true;
    _ageSub.Reset();
    if (!_content.AdsEnabled()) {
        _debug.Log(AdvertismentConsts::LogTag, "Mediation: caching is disabled, adverts are off", engine::Color{1, 0, 0, 1});
        return;
    }
    auto& factory = _container.Resolve<MediationFactory>();
    // Adapters come before the holders because each zone is built around a reference to its
    // adapter.
    factory.CreateAdapters();
    const auto record = _data.MediationData();
    std::set<AdType> made;
    // With no record the loop runs over an empty list, so the adapters and the caching loop still
    // start, but no holder is made.
    for (const auto& entry : record ? record->AdTypesData : std::vector<data::MediationAdTypeData>{}) {
        if (entry.AdType != AdType::Banner && entry.AdType != AdType::Interstitial && entry.AdType != AdType::Rewarded)
            continue;
        // insert() reports false for a type already in the set: with Banner, Rewarded, Banner the
        // third entry is left out.
        if (!made.insert(entry.AdType).second) {
            // One holder per type: the first entry serves, a repeat is named and left out.
            Log("Mediation: " + std::string(core::AdTypeName(entry.AdType)) +
                " is listed again in the mediation record; the first entry is used");
            continue;
        }
        if (entry.AdType == AdType::Banner)
            _banner = factory.CreateMediationBanner(entry);
        else if (entry.AdType == AdType::Interstitial)
            _interstitial = factory.CreateMediationInterstitial(entry);
        else
            _reward = factory.CreateMediationReward(entry);
    }
    StartTask(CachingLoop());
}

// Has no end of its own; the wait at the bottom suspends it, so frames go on between rounds.
engine::Task MediationController::CachingLoop() {
    for (;;) {
        Log("Mediation: Caching ads");
        // Here a missing internet service counts as no connection, and nothing is loaded that
        // round. The wait and OnCache follow all the same, so the next round tries again.
        if (_waterfallState && _internet && _internet->IsInternetExists()) {
            // AdsEnabled is asked again each round for the banner, as it may have changed since
            // Init; the other two load regardless. Load(false) leaves out types without auto
            // caching.
            if (_banner && _content.AdsEnabled()) _banner->Load(false);
            if (_interstitial) _interstitial->Load(false);
            if (_reward) _reward->Load(false);
        }
        // Drawn afresh each round, and before OnCache, so the coming wait is already set when
        // listeners run.
        _cacheRepeateTime = std::uniform_real_distribution<double>(MinCacheRepeatTime, MaxCacheRepeatTime)(_random);
        OnCache.Raise();
        co_await engine::WaitForSeconds(_cacheRepeateTime);
    }
}

void MediationController::Tick() {
    // A holder is null before Init, after Dispose and when its type isn't in the record.
    if (_banner) _banner->Tick();
    if (_interstitial) _interstitial->Tick();
    if (_reward) _reward->Tick();
}

} // namespace krt::mediation
