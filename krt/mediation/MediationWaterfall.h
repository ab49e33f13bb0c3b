#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Trackable.h"
#include "krt/mediation/IAdsZone.h"
#include "krt/mediation/MediationWaterfallSettings.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace core {
class IDebugService;
}
namespace engine {
class World;
}

namespace krt::mediation {

class MediationController;

// Walks one type's zones in priority order and loads them one at a time until CachedZonesCount of them
// are loaded, giving each load a time-out on the engine's unscaled time; then releases loaded zones
// further down. Each load start gets an attempt number; answers (from any thread) and the time-out post
// their step to the main thread, which acts on the current attempt only, once. A late answer leaves its
// zone loaded for later passes and never steps the pass again.
class MediationWaterfall final : public engine::Trackable {
public:
    using Zones = std::vector<std::shared_ptr<IAdsZone>>;
    // Zones the completion must not release (the banner on screen).
    using Keep = std::function<bool(const IAdsZone&)>;

    MediationWaterfall(const Zones& zones, AdType type, double timeout, MediationWaterfallSettings settings,
                       core::IDebugService& debug, MediationController& controller, engine::World& world,
                       core::RuntimeEnvironment environment);

    void StartWaterfall();
    void Tick();
    void SetKeep(Keep keep) { _keep = std::move(keep); }

    bool IsStarted() const { return _isStarted; }
    const IAdsZone* CurrentZone() const { return _currentZone.get(); }

private:
    void TryNext();
    void StartLoad(const std::shared_ptr<IAdsZone>& zone);
    void Step(std::uint64_t attempt, bool loaded);
    void Complete();
    bool CanLoadHere(const IAdsZone& zone) const;
    double Now() const;
    void Log(const std::string& message) const;

    const Zones& _zones;
    std::deque<std::shared_ptr<IAdsZone>> _zonesStack;
    std::shared_ptr<IAdsZone> _currentZone;
    bool _isStarted = false;
    int _counter = 0;
    double _startLoadingTime = 0;
    AdType _adType;
    double _timeout;
    MediationWaterfallSettings _waterfallSettings;
    core::IDebugService& _debug;
    MediationController& _controller;
    engine::World& _world;
    core::RuntimeEnvironment _environment;
    Keep _keep;

    std::uint64_t _attempt = 0;
    bool _waiting = false;        // a load of the current attempt is out
    bool _timeoutPosted = false;  // a time-out step is on its way to the main thread
    ConcurrentEvent<>::Subscription _onLoad, _onFailedLoad;
};

} // namespace krt::mediation
