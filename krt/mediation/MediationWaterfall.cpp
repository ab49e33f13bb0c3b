/*
 * Runs one caching pass over a type's zones as a small state machine. StartWaterfall fills the
 * queue, TryNext takes zones from its front until a load goes out or the pass completes, and Step
 * brings an answer or a time-out back into TryNext. Tick has to be called regularly, since it
 * raises the time-out, which also revives a pass frozen by WaterfallState.
 */
#include "krt/mediation/MediationWaterfall.h"

#include "core/debug/IDebugService.h"
#include "engine/World.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/mediation/MediationController.h"

namespace krt::mediation {

MediationWaterfall::MediationWaterfall(const Zones& zones, AdType type, double timeout,
                                       MediationWaterfallSettings settings, core::IDebugService& debug,
                                       MediationController& controller, engine::World& world,
                                       core::RuntimeEnvironment environment)
    : _zones(zones), _adType(type), _timeout(timeout), _waterfallSettings(settings), _debug(debug),
      _controller(controller), _world(world), _environment(environment) {}

void MediationWaterfall::Log(const std::string& message) const {
    _debug.Log(AdvertismentConsts::LogTag, message);
}

double MediationWaterfall::Now() const {
    return _world.GetTime().unscaledTime;
}

void MediationWaterfall::StartWaterfall() {
    const std::string type(core::AdTypeName(_adType));
    if (_isStarted) {
        Log("Waterfall not started: " + type + ", already in process");
        return;
    }
    _isStarted = true;
    Log("Waterfall started: " + type);
    _counter = 0;
    _zonesStack.assign(_zones.begin(), _zones.end());
    // A pass that starts frozen resumes by the time-out, counted from here.
    _startLoadingTime = Now();
    TryNext();
}

bool MediationWaterfall::CanLoadHere(const IAdsZone& zone) const {
    const auto platform = _environment.platform;
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer ||
           zone.ZoneData().Network == MediationNetwork::CrosspromoBackFill;
}

void MediationWaterfall::TryNext() {
    // With WaterfallState off the loop ends but _isStarted stays true, so the pass is frozen and
    // not finished. With a goal of 2 and zones A loaded, B failing, C loading well and D loaded,
    // the count goes 1, 1, 2, and Complete then releases D unless it is kept.
    while (_isStarted && _controller.WaterfallState()) {
        if (_counter >= _waterfallSettings.CachedZonesCount || _zonesStack.empty()) {
            Complete();
            return;
        }
        _currentZone = _zonesStack.front();
        _zonesStack.pop_front();
        if (_currentZone->IsLoaded()) {
            ++_counter;
            continue;
        }
        // A zone whose earlier load is still running, or one this platform can't load, is passed
        // over without counting.
        if (!_currentZone->IsLoadingInProgress() && CanLoadHere(*_currentZone)) {
            StartLoad(_currentZone);
            return;
        }
    }
}

void MediationWaterfall::StartLoad(const std::shared_ptr<IAdsZone>& zone) {
    const auto attempt = ++_attempt;
    _waiting = true;
    _startLoadingTime = Now();
    // Any thread: only hands the step to the main thread, bound to this waterfall's life.
    auto answered = [this, dispatcher = &_world.Dispatcher(), life = LifeToken(), attempt](bool loaded) {
        dispatcher->Post(life, [this, attempt, loaded] { Step(attempt, loaded); });
    };
    // Subscribed before Load, so an answer raised inside that call is not missed.
    _onLoad = zone->OnLoad.Subscribe([answered] { answered(true); });
    _onFailedLoad = zone->OnFailedLoad.Subscribe([answered] { answered(false); });
    zone->Load();
}

void MediationWaterfall::Step(std::uint64_t attempt, bool loaded) {
    if (attempt != _attempt || !_isStarted) return; // a late answer, or one already acted on
    // While frozen the attempt number stays the same, so later steps for it come through here;
    // _waiting keeps them from counting the zone twice.
    if (_waiting) {
        _waiting = false;
        _onLoad.Reset();
        _onFailedLoad.Reset();
        if (loaded) ++_counter;
    }
    TryNext();
}

void MediationWaterfall::Tick() {
    if (!_isStarted || _timeoutPosted || Now() - _startLoadingTime < _timeout) return;
    // While the pass is frozen this comes again each frame, so it goes on within a frame of the switch.
    _timeoutPosted = true;
    const auto attempt = _attempt;
    _world.Dispatcher().Post(*this, [this, attempt] {
        _timeoutPosted = false;
        Step(attempt, false);
    });
}

void MediationWaterfall::Complete() {
    // Only zones behind the stopping point are still queued, so the ones just counted are not
    // touched.
    for (const auto& zone : _zonesStack)
        if (zone->IsLoaded() && !(_keep && _keep(*zone))) zone->Dispose();
    _zonesStack.clear();
    _currentZone.reset();
    _isStarted = false;
    // Outdates steps still on their way, which could otherwise act on a next pass that starts
    // frozen and has not raised the number itself.
    ++_attempt;
    Log("Waterfall completed: " + std::string(core::AdTypeName(_adType)));
}

} // namespace krt::mediation
